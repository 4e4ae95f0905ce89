#pragma once
// How a picture is fitted into its box; the image views of the engine and the themes and build
// configuration above them use the same values.

enum class BoxFit { fill, contain, cover, fitWidth, fitHeight, none, scaleDown };
