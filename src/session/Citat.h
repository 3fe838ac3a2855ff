// Text from a file, as a message may show it.
//
// A value read from a file is the file's, not ours: a message that quoted it whole
// could be as long as the file (and a message box lays out every character of it), a
// newline in it could fake a line of the message, and a bidirectional override could
// turn the rest of the sentence around. So a quoted value is cut to a few characters,
// and every character that could change how the message reads is written out instead:
// "\n", "\t", "\r", "\\" for a backslash, "U+202E" for the other control and
// direction characters, "\xFF" for a byte that is no UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t NajdlhsiCitat = 40;

// Text escaped as above and, when that is longer than Najviac characters, cut to
// Najviac - 1 of them and "…" (an escape is never cut in two). Reads no further into
// Text than it shows.
std::string Citat(std::string_view Text, std::size_t Najviac = NajdlhsiCitat);

// Text escaped as above, whole (a file's path, which the user chose).
std::string BezpecnyText(std::string_view Text);
