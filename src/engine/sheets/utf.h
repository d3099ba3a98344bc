// UTF-8 and code points, for positions in the text pane.
#pragma once

#include <string>
#include <string_view>

namespace ritora {

std::u32string utf8To32(std::string_view utf8);
std::string utf32To8(std::u32string_view text);

} // namespace ritora
