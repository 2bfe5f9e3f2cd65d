"""A figure of pieces pinned to joints, for the skeletal animations and for still pictures of it. y is downwards, turns are clockwise."""
from dataclasses import dataclass
from typing import Callable

from kit.paint import at


@dataclass(frozen=True)
class Joint:
    name: str
    parent: str = ""  # none: placed from the puppet's origin
    x: float = 0
    y: float = 0
    turn: float = 0


@dataclass(frozen=True)
class Piece:
    joint: str
    box: tuple  # left, top, width and height of the drawing, from the joint
    draw: Callable
    alias: str = ""  # needed only by a joint's second piece

    @property
    def name(self):
        return self.alias or self.joint


@dataclass(frozen=True)
class Puppet:
    joints: tuple  # parents before their children
    pieces: tuple  # from back to front

    def posed(self, turns):
        """A still picture, with the named joints turned further by so many degrees."""
        joints = {joint.name: joint for joint in self.joints}

        def pinned(name, body):
            if not name:
                return body
            joint = joints[name]
            return pinned(joint.parent, at(joint.x, joint.y, body, joint.turn + turns.get(name, 0)))

        return "".join(pinned(piece.joint, piece.draw()) for piece in self.pieces)
