// Colours as the data files store them: blue*65536 + green*256 + red, system colours negative.
#pragma once

#include <cstdint>

namespace ritora {

using Colour = std::int32_t;

namespace colour {
inline constexpr Colour red = 255;
inline constexpr Colour blue = 16711680;
inline constexpr Colour white = 16777215;
inline constexpr Colour silver = 12632256;
// The faces of the buttons that open a dialog of their own: yellow a table editor, orange the
// wind pressure dialog.
inline constexpr Colour yellow = 255 + 255 * 256;
inline constexpr Colour orange = 255 + 165 * 256;
// RGB(255, 128, 192): the face of the fix button while the basic data is fixed.
inline constexpr Colour pink = 192 * 65536 + 128 * 256 + 255;
// System colours: the window text and the button face of the platform theme.
inline constexpr Colour windowText = -16777208;
inline constexpr Colour buttonFace = -16777201;
inline constexpr Colour window = -16777211;
} // namespace colour

} // namespace ritora
