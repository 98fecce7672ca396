#pragma once
// Reads the compact kerning format: tokens separated by white space.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZEV::Common {

class Reader {
public:
    // Corrupt data met while reading; the table that reads stops there and keeps what it stored.
    class CorruptData : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit Reader(std::string_view text);

    // An optional minus, then decimal digits up to the next white space; 0 at the end of the text.
    // Anything else, or a value outside 32 bits, throws CorruptData.
    std::int32_t ReadInt();
    // A number of items still to come, each at least one token: negative or more than the tokens
    // left throws CorruptData, so no count makes a reader allocate beyond its text.
    std::int32_t ReadCount();
    // The characters up to the next white space; empty at the end of the text.
    std::string_view ReadString();
    // Tokens not read yet.
    std::size_t TokensLeft() const { return tokensLeft_; }

    std::string_view text;
    std::size_t idx = 0;

private:
    std::string_view NextToken();

    std::size_t tokensLeft_ = 0;
};

} // namespace ZEV::Common
