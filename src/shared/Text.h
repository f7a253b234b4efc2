// Text and number forms the whole program shares: the number at the start of a text, rounding
// halves to even, numbers with their leading blank, fixed-width fields, ASCII case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ehoardy {

// The decimal number at the start of a text: leading blanks skipped, an optional sign, digits
// with an optional fraction; the rest ignored; no number gives 0.
double numericValue(std::string_view text);
// Rounded to the nearest integer, halves to even, kept inside the 16-bit range.
int16_t roundHalfEven16(double value);
// The whole text as a decimal whole number (a sign allowed); nothing when it is anything else
// or out of range.
std::optional<int> wholeNumber(std::string_view text);
// Rounded to the nearest integer, halves to even.
int64_t roundHalfEven(double value);

// A number as the screen shows it: a blank (or the minus sign) before the digits.
std::string numberText(int64_t value);
// A number as text files hold it: a blank or minus sign, the digits, one trailing blank.
std::string numberField(int64_t value);

// A score as every screen and file shows it: "0", or the digits (a leading minus sign when
// negative) with a comma before each group of three counted from the right.
std::string formatThousands(int64_t value);

std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
std::string trimRight(std::string_view text);  // trailing blanks removed
// The first `width` characters of `text`, padded with blanks to `width`.
std::string fixedWidth(std::string_view text, size_t width);
// Blanks put in front up to `width` characters (texts that long or longer stay as they are).
std::string padLeft(std::string_view text, size_t width);

// The lines of a text file as the file steps read them: each ended by LF, a CR at its end
// taken off; a last line without its LF counts, an empty text has none.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace ehoardy
