/*
 * Splits a text into tokens at white space and hands them out in order as integers, counts or
 * strings. The constructor counts the tokens up front and every read goes through NextToken, which
 * lowers that count, so ReadCount can check a count against what is left. Between reads idx rests
 * on the start of a token or at the end of the text.
 */
#include "ui/text/Reader.h"

#include <limits>

namespace ZEV::Common {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

Reader::Reader(std::string_view text) : text(text) {
    bool inToken = false;
    for (char c : text) {
        if (IsSpace(c))
            inToken = false;
        else if (!inToken) {
            inToken = true;
            ++tokensLeft_;
        }
    }
    while (idx < text.size() && IsSpace(text[idx]))
        ++idx;
}

std::string_view Reader::NextToken() {
    std::size_t start = idx;
    while (idx < text.size() && !IsSpace(text[idx]))
        ++idx;
    std::string_view token = text.substr(start, idx - start);
    while (idx < text.size() && IsSpace(text[idx]))
        ++idx;
    // An empty token means the end of the text; counting it would wrap the unsigned tokensLeft_
    // past zero.
    if (!token.empty()) --tokensLeft_;
    return token;
}

std::int32_t Reader::ReadInt() {
    std::string_view token = NextToken();
    if (token.empty()) return 0;
    bool negative = token.front() == '-';
    std::string_view digits = negative ? token.substr(1) : token;
    if (digits.empty()) throw CorruptData("number token \"" + std::string(token) + "\"");
    std::int64_t value = 0;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    for (char c : digits) {
        if (c < '0' || c > '9') throw CorruptData("number token \"" + std::string(token) + "\"");
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long token throws before value can overflow 64 bits.
        if (value > limit) throw CorruptData("number token \"" + std::string(token) + "\" outside 32 bits");
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t Reader::ReadCount() {
    std::int32_t count = ReadInt();
    // The count's own token is already taken: in "2 7 9" the 2 passes with two left, a 3 would
    // throw.
    if (count < 0 || static_cast<std::size_t>(count) > tokensLeft_)
        throw CorruptData("count " + std::to_string(count) + " with " + std::to_string(tokensLeft_) +
                          " tokens left");
    return count;
}

std::string_view Reader::ReadString() {
    return NextToken();
}

} // namespace ZEV::Common
