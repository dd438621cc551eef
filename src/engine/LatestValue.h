#pragma once

#include <array>
#include <atomic>

namespace vortan
{
/** Passes the latest of a series of values from one writer to one reader, whole, and without either ever waiting.
    Of three copies each side owns one, and swaps it for the one in the middle.
*/
template <typename Value>
class LatestValue
{
public:
    void write (const Value& value) noexcept
    {
        copies[writerIndex] = value;
        writerIndex = middle.exchange (writerIndex | unread) & ~unread;
    }

    Value read() noexcept
    {
        if ((middle & unread) != 0)
            readerIndex = middle.exchange (readerIndex) & ~unread;

        return copies[readerIndex];
    }

private:
    static constexpr unsigned unread = 4; ///< Marks the middle index.

    std::array<Value, 3> copies {};
    unsigned writerIndex = 0, readerIndex = 1;
    std::atomic<unsigned> middle { 2 };
};
} // namespace vortan
