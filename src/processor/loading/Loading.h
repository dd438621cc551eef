#pragma once

#include "core/AudioFileReading.h"
#include "processor/Vyrmoth2AudioProcessor.h"
#include "processor/loading/LoadFade.h"
#include "processor/loading/VyrThread.h"

/** What the processor needs to get a file into a slot.

    Locks are taken in this order: the callback lock, one slot's `readerBusy`, `requestLock`, one slot's `Retry`.
*/
struct Vyrmoth2AudioProcessor::Loading
{
    /** The right input's half of a four-channel file, on its way from slot 1's load to slot 2's. */
    struct SecondHalf
    {
        AudioFileContent content;
        bool selectsTrueStereo = false;
    };

    /** Held briefly around every change of the slots' paths and of the two members below. */
    std::mutex requestLock;
    std::optional<SecondHalf> secondHalf;
    bool routingIsSettled = false; ///< Slot 2's content and the mode have been chosen since slot 1's file was.

    /** Slot 2 holds the pseudo-path, for the audio thread, which cannot read it. */
    std::atomic<bool> slotsArePaired { false };

    /** Watches a file that could not be read, so that the slot tries again once it has changed. Message thread. */
    class Retry
    {
    public:
        void fail (const juce::File& file)
        {
            const std::scoped_lock lock (mutex);
            failed = file;
            stampAtFailure = seen = FileStamp (file);
            settledTicks = 0;
        }

        void forget()
        {
            const std::scoped_lock lock (mutex);
            failed = juce::File();
        }

        /** True once the file has changed since the failure, and then stayed as it is for a tick. */
        bool isDue()
        {
            const std::scoped_lock lock (mutex);

            if (failed == juce::File())
                return false;

            if (const FileStamp now (failed); now != seen)
            {
                seen = now;
                settledTicks = 0;
                return false;
            }

            return seen != stampAtFailure && ++settledTicks >= 2;
        }

    private:
        /** What changes when a file is written, replaced, or given other permissions. */
        struct FileStamp
        {
            FileStamp() = default;

            explicit FileStamp (const juce::File& file)
                : size (file.getSize()),
                  modified (file.getLastModificationTime().toMilliseconds()),
                  changed (file.getCreationTime().toMilliseconds()),
                  isReadable (file.hasReadAccess())
            {}

            bool operator== (const FileStamp&) const = default;

            juce::int64 size = 0, modified = 0, changed = 0;
            bool isReadable = false;
        };

        std::mutex mutex; // a load writes, the timer reads
        juce::File failed;
        FileStamp stampAtFailure, seen;
        int settledTicks = 0;
    };

    PerSlot<Retry> retries;
    PerSlot<std::atomic<ResponseFileProblem>> readProblems {};

    /** Held for the whole of a slot's load. */
    PerSlot<std::mutex> readerBusy;

    /** The processor's timer is loading the slot outside the callback lock, as the loader thread would. */
    PerSlot<std::atomic<bool>> idleLoadRunning {};

    // Under the callback lock.
    PerSlot<LoadFade> fades;
    PerSlot<double> loadStartMs {};
    int bufferingCountdown = 0; ///< In blocks, shared by the slots.
    PerSlot<juce::uint64> idleLoadStartBlock {};

    PerSlot<VyrThread> loaderThreads;
};
