#include "engine/formats/rig.h"

#include <algorithm>

#include "engine/formats/field.h"
#include "engine/services.h"

namespace engine {
namespace {

constexpr std::size_t kMostItems = 1000;  // of bones, of parts, of timelines and of keys
constexpr float kLongestAnimation = 600;  // seconds
constexpr float kLargestScale = 100;

/// One number stands for both axes.
Point readScale(const Field& field) {
    if (field.isList()) return field.point(-kLargestScale, kLargestScale);
    const float both = field.number(-kLargestScale, kLargestScale);
    return {both, both};
}

Rig::Pose readPose(const Field& field) {
    Rig::Pose pose;
    if (const Field* position = field.find("position")) pose.position = position->point();
    if (const Field* angle = field.find("angle")) pose.angle = angle->number();
    if (const Field* opacity = field.find("opacity")) pose.opacity = opacity->number(0, 1);
    if (const Field* scale = field.find("scale")) {
        const Point factors = readScale(*scale);
        pose.scale = {factors.x, factors.y};
    }
    return pose;
}

std::optional<std::size_t> findBone(const Rig& rig, const Field& name) {
    const auto bone = std::ranges::find(rig.bones, name.text(), &Rig::Bone::name);
    if (bone == rig.bones.end()) return std::nullopt;
    return static_cast<std::size_t>(bone - rig.bones.begin());
}

std::size_t knownBone(const Rig& rig, const Field& name) {
    const std::optional<std::size_t> bone = findBone(rig, name);
    if (!bone) name.fail("names the unknown bone \"" + name.text() + "\"");
    return *bone;
}

Rig::Bone readBone(const Rig& rig, const Field& field) {
    field.allowOnly({"name", "parent", "position", "angle", "scale", "opacity"});
    if (findBone(rig, field["name"])) field.fail("repeats the name \"" + field["name"].text() + "\"");
    Rig::Bone bone{.name = field["name"].text(), .rest = readPose(field)};
    if (const Field* parent = field.find("parent")) {
        bone.parent = findBone(rig, *parent);  // among the earlier bones only, which rules out cycles
        if (!bone.parent) parent->fail("names \"" + parent->text() + "\", which is not an earlier bone");
    }
    return bone;
}

Rig::Part readPart(const Rig& rig, const Field& field, const Field& regions) {
    field.allowOnly({"bone", "region", "position", "angle", "scale"});
    const Field& name = field["region"];
    const Field* const region = regions.find(name.text());
    if (!region) name.fail("names \"" + name.text() + "\", which is not in the atlas");

    const auto numbers = region->items(4, 4);
    const Size page = rig.page->size;
    const float left = numbers[0].number(0, page.width - 1);
    const float top = numbers[1].number(0, page.height - 1);
    const Size size{numbers[2].number(1, page.width - left), numbers[3].number(1, page.height - top)};
    const Rig::Pose pose = readPose(field);
    return {knownBone(rig, field["bone"]),
            {left / page.width, top / page.height, (left + size.width) / page.width, (top + size.height) / page.height},
            {size.centre() * -1, size.centre()},
            Transform::placing(pose.position, pose.angle, pose.scale)};
}

Point readValue(const Field& field, Rig::Property property) {
    if (property == Rig::Property::move) return field.point();
    if (property == Rig::Property::scale) return readScale(field);
    const float number = property == Rig::Property::opacity ? field.number(0, 1) : field.number();
    return {number, number};
}

Rig::Timeline readTimeline(const Rig& rig, const Field& field, Duration length) {
    field.allowOnly({"bone", "property", "keys"});
    const auto property = static_cast<Rig::Property>(field["property"].choice({"move", "turn", "scale", "opacity"}));
    Rig::Timeline timeline{knownBone(rig, field["bone"]), property};
    for (const Field& key : field["keys"].items(1, kMostItems)) {
        key.allowOnly({"time", "value", "curve"});
        const Duration time = Duration::ofSeconds(key["time"].number(0, kLongestAnimation));
        if (time > length) key.fail("comes after the end of the animation");
        if (!timeline.keys.empty() && time < timeline.keys.back().time) key.fail("is earlier than the key before it");
        const Field* const curve = key.find("curve");
        timeline.keys.push_back({time, readValue(key["value"], property),
                                 static_cast<Rig::Curve>(curve ? curve->choice({"linear", "smooth"}) : 0)});
    }
    return timeline;
}

Rig::Animation readAnimation(const Rig& rig, const Field& field) {
    field.allowOnly({"length", "timelines"});
    Rig::Animation animation{Duration::ofSeconds(field["length"].number(0, kLongestAnimation))};
    if (animation.length == Duration()) field.fail("has no length");
    for (const Field& timeline : field["timelines"].items(0, kMostItems)) {
        animation.timelines.push_back(readTimeline(rig, timeline, animation.length));
    }
    return animation;
}

}  // namespace

Rig Rig::load(std::string_view jsonFile, std::string_view atlasFile) {
    const Field skeleton = Field::ofJsonFile(jsonFile);
    skeleton.allowOnly({"bones", "parts", "animations"});
    const Field atlas = Field::ofJsonFile(atlasFile);
    atlas.allowOnly({"page", "regions"});
    const Field& page = atlas["page"];
    if (page.text().find('/') != std::string::npos) page.fail("must be a file name without a folder");

    Rig rig{.page = assets().image(page.text())};
    for (const Field& bone : skeleton["bones"].items(1, kMostItems)) rig.bones.push_back(readBone(rig, bone));
    for (const Field& part : skeleton["parts"].items(1, kMostItems)) {
        rig.parts.push_back(readPart(rig, part, atlas["regions"]));
    }
    for (const Field& animation : skeleton["animations"].members()) {
        rig.animations.emplace(animation.key(), readAnimation(rig, animation));
    }
    return rig;
}

}  // namespace engine
