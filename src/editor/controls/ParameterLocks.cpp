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
    // A lockable control whose padlock no longer matches the list is one that the user has just switched, and what it
    // says goes for every control of the same parameters. One that cannot be locked keeps its state.
    const auto before = shownList;

    for (const auto& entry : entries)
    {
        const auto isLocked = entry.control.isLocked();

        if (entry.control.isLockable() ? isLocked == before.contains (entry.names[0]) : ! isLocked)
            continue;

        for (const auto& name : entry.names)
        {
            shownList.removeString (name);

            if (isLocked)
                shownList.add (name);
        }
    }

    for (const auto& entry : entries)
        show (entry);

    processor.parameterLocks.store (shownList);
}
