#pragma once

#include <array>

#include "engine/geometry.h"

/// The state that outlives a scene. Nothing is saved: every launch starts from these values. Engine thread only.
namespace game {

/// The sound switch: 1 on, 0 off.
inline int MUSIC = 1;
/// The recipe just cooked, 1 to 4, for the serving scene.
inline int RECEPIENO = 1;
/// The page that the recipe selection shows, 1 to 4.
inline int LEVEL = 1;
/// Where the loading scene and the recipe selection lead: 0 the title, 1 to 4 that recipe, 5 the recipe selection.
inline int isLevelNo = 0;

/// The scale of buttons at rest, and of what the sprite helper makes.
inline float SCALE_RATIO = 0;
inline float SCALE_RATIO_X = 0;
inline float SCALE_RATIO_Y = 0;

/// Whether scenes use the tall-screen layout.
inline bool iPhone5 = false;
/// How far the tall-screen layout raises the top buttons and lowers the serving panels, in design units.
inline int BtnPosI5 = 0;
inline int ToolPosI5 = 0;

/// The visible size, as last noted by a scene.
inline engine::Size WinSize;
/// The device's screen at start-up, in pixels.
inline engine::Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

/// By recipe number: unlocked through the video offer of the recipe selection.
inline std::array<bool, 10> LSVidChk{};

/// By 10 × category + item: 1 once that serving item was unlocked through the video offer.
using UnlockTable = std::array<int, 100>;
inline UnlockTable recepie1btnadd{};
inline UnlockTable recepie2btnadd{};
inline UnlockTable recepie3btnadd{};
inline UnlockTable recepie4btnadd{};

}  // namespace game
