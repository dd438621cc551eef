/*
 * Saves and restores the processor's state through a host's streams. Work on the processor runs on
 * the message thread, while reading and writing stay on the calling thread, so a state is gathered
 * in memory between the two.
 */
#include "bindings/clap/ClapState.h"

namespace
{
bool writeAll (const clap_ostream& stream, const juce::MemoryBlock& bytes)
{
    for (size_t done = 0; done < bytes.getSize();)
    {
        // The stream may take less than offered. If it takes 4096 bytes at most, 10000 bytes go
        // out as 4096, 4096 and 1808.
        const auto written = stream.write (&stream, bytes.begin() + done, bytes.getSize() - done);

        // Zero counts as failure too, or a stream that takes nothing would keep this loop going
        // forever.
        if (written <= 0)
            return false;

        done += static_cast<size_t> (written);
    }

    return true;
}

/** Gives nothing when the stream fails, or goes on for far longer than any state of ours. */
std::vector<char> readAll (const clap_istream& stream)
{
    // Checked before each read, so the total can pass the limit by one chunk at most, and its size
    // still fits the int that load passes on.
    constexpr size_t longestState = 64 * 1024 * 1024;

    std::vector<char> bytes;
    std::array<char, 4096> chunk;

    while (bytes.size() <= longestState)
    {
        const auto received = stream.read (&stream, chunk.data(), chunk.size());

        if (received == 0)
            return bytes;

        // A count larger than the chunk would make the insertion below read past its end.
        if (received < 0 || received > std::ssize (chunk))
            break;

        bytes.insert (bytes.end(), chunk.begin(), chunk.begin() + received);
    }

    return {};
}
} // namespace

bool ClapState::save (const clap_ostream* stream)
{
    juce::MemoryBlock state;
    messageLoop.call ([&] { processor.getStateInformation (state); });
    return writeAll (*stream, state);
}

bool ClapState::load (const clap_istream* stream)
{
    const auto state = readAll (*stream);

    // Covers a failed read and an empty stream alike, before the processor is touched.
    if (state.empty())
        return false;

    if (! messageLoop.call ([&] { return processor.restoreState (state.data(), static_cast<int> (state.size())); }))
        return false;

    host.request (ClapHostLink::Request::rescanParameters);
    return true;
}
