#include "editor/controls/ParameterLocks.h"

#include "processor/Vyrmoth2AudioProcessor.h"

ParameterLocks::ParameterLocks (Vyrmoth2AudioProcessor& owner)
    : processor (owner), shownList (processor.parameterLocks.load())
{}

void ParameterLocks::add (vortan::LockableControl& control, const Parameters& parameters)
{
    Entry entry { control, {} };

    for (const auto* parameter : parameters)
        entry.names.add (parameter->getName (vortan::VortanParameter::maximumNameLength));

    control.addActionListener (this);
    show (entry);
    entries.push_back (std::move (entry));
}

void ParameterLocks::refresh()
{
    if (auto list = processor.parameterLocks.load(); list != shownList)
    {
        shownList = std::move (list);

        for (const auto& entry : entries)
            show (entry);
    }
}

void ParameterLocks::show (const Entry& entry) const
{
    entry.control.setLocked (shownList.contains (entry.names[0]));
}

void ParameterLocks::actionListenerCallback (const juce::String& message)
{
    using namespace vortan::LockMessages;

    if (message == lockAll || message == unlockAll)
    {
        for (const auto& entry : entries)
            entry.control.setLocked (message == lockAll);
    }
    else if (message != update)
    {
        return;
    }

    updateParameterLockList();
}

void ParameterLocks::updateParameterLockList()
{
    shownList.clear();

    for (const auto& entry : entries)
        if (entry.control.isLocked())
            shownList.addArray (entry.names);

    processor.parameterLocks.store (shownList);
}
