/*
 * Keeps two-way traffic between a JUCE processor's parameters and a CLAP host. Host changes arrive
 * as events in receive, which sets the values directly. Changes on our side arrive as listener
 * callbacks, which set flag bits in the parameter's entry and then the shared hasNews flag. A
 * later ScopedExchange, around a block or in flush, turns those bits into events. Outside an
 * exchange, the first new change also asks the host for a flush, so that news gets through without
 * audio.
 */
#include "bindings/clap/ClapParameters.h"

#include "core/HostText.h"

namespace
{
/** Projects store automation under this id, so it must never change. */
clap_id idOf (const juce::HostedAudioProcessorParameter& parameter)
{
    // The hash is a signed int, and the cast wraps a negative one into the unsigned id: -2 becomes
    // 4294967294.
    return static_cast<clap_id> (parameter.getParameterID().hashCode());
}

float toNormalised (double value)
{
    // A value of 1.5 becomes 1.0, but NaN would pass through clamp unchanged, so callers check
    // std::isfinite first.
    return static_cast<float> (std::clamp (value, 0.0, 1.0));
}

template <typename Event>
Event makeEvent (uint16_t type, clap_id parameter)
{
    // Fields not named here are zeroed, among them the event's time and flags. The size must be
    // that of the whole event, not of its header.
    return { .header = { .size = sizeof (Event), .space_id = CLAP_CORE_EVENT_SPACE_ID, .type = type },
             .param_id = parameter };
}

bool pushGesture (const clap_output_events& output, uint16_t type, clap_id parameter)
{
    const auto event = makeEvent<clap_event_param_gesture> (type, parameter);
    return output.try_push (&output, &event.header);
}

bool pushValue (const clap_output_events& output, clap_id parameter, float value)
{
    auto event = makeEvent<clap_event_param_value> (CLAP_EVENT_PARAM_VALUE, parameter);
    // In CLAP, -1 matches any note, port, channel and key, so the value is for the parameter as a
    // whole.
    event.note_id = event.port_index = event.channel = event.key = -1;
    event.value = value;
    return output.try_push (&output, &event.header);
}
} // namespace

// The entries get their final number here because the atomic in Entry makes it neither copyable
// nor movable, so the vector could not grow later.
ClapParameters::ClapParameters (juce::AudioProcessor& processorToShow, ClapHostLink& hostLink)
    : processor (processorToShow), host (hostLink), entries (static_cast<size_t> (processor.getParameters().size()))
{
    for (size_t index = 0; index < entries.size(); ++index)
    {
        auto* parameter = processor.getParameters()[static_cast<int> (index)];
        entries[index].parameter = parameter;
        // The cast to a reference throws std::bad_cast for a parameter without an id of its own,
        // which makes the construction fail.
        entries[index].id = idOf (dynamic_cast<juce::HostedAudioProcessorParameter&> (*parameter));
        parametersById.emplace (entries[index].id, parameter);
    }

    // Comes last, since the callbacks index into entries as soon as the processor knows of this
    // listener.
    processor.addListener (this);
}

ClapParameters::~ClapParameters()
{
    processor.removeListener (this);
}

juce::AudioProcessorParameter* ClapParameters::find (clap_id id) const
{
    const auto found = parametersById.find (id);
    return found != parametersById.end() ? found->second : nullptr;
}

uint32_t ClapParameters::count() const
{
    return static_cast<uint32_t> (entries.size());
}

bool ClapParameters::getInfo (uint32_t index, clap_param_info* info) const
{
    if (index >= count())
        return false;

    const auto& parameter = *entries[index].parameter;

    // CLAP steps in whole numbers, so of the range 0 to 1 only a switch can be stepped. "Bypass" is not flagged
    // as the host's bypass: it is on while the plug-in processes, the opposite of what a host would assume.
    *info = { .id = entries[index].id,
              .flags = (parameter.isAutomatable() ? uint32_t { CLAP_PARAM_IS_AUTOMATABLE } : 0)
                       | (parameter.isBoolean() ? uint32_t { CLAP_PARAM_IS_STEPPED } : 0),
              .min_value = 0.0,
              .max_value = 1.0,
              .default_value = parameter.getDefaultValue() };
    // The name is cut twice: first to a number of characters, then to the bytes that fit the field
    // with its terminator, as one character can take several bytes in UTF-8.
    parameter.getName (CLAP_NAME_SIZE).copyToUTF8 (info->name, sizeof (info->name));
    return true;
}

bool ClapParameters::getValue (clap_id id, double* value) const
{
    const auto* parameter = find (id);

    if (parameter == nullptr)
        return false;

    *value = parameter->getValue();
    return true;
}

bool ClapParameters::valueToText (clap_id id, double value, char* text, uint32_t capacity) const
{
    const auto* parameter = find (id);

    // With no capacity there is no room even for the terminator.
    if (parameter == nullptr || capacity == 0 || ! std::isfinite (value))
        return false;

    parameter->getText (toNormalised (value), CLAP_NAME_SIZE).copyToUTF8 (text, capacity);
    return true;
}

bool ClapParameters::textToValue (clap_id id, const char* text, double* value) const
{
    const auto* parameter = find (id);

    if (parameter == nullptr)
        return false;

    *value = parameter->getValueForText (readHostText (text));
    // The value has been written even when this returns false, so a caller must go by the result.
    return std::isfinite (*value);
}

void ClapParameters::flush (const clap_input_events* input, const clap_output_events* output)
{
    // All the work is in the constructor and destructor: the host's changes are taken here, and
    // ours are sent when the scope ends.
    const ScopedExchange exchange (*this, input, output);
}

ClapParameters::ScopedExchange::ScopedExchange (ClapParameters& parameters, const clap_input_events* input,
                                                const clap_output_events* outputEvents)
    : owner (parameters), output (outputEvents)
{
    // Set before any event is read, so that announce recognises changes made on this thread during
    // the exchange and leaves them to the send at its end.
    owner.exchangingThread = std::this_thread::get_id();

    if (input != nullptr)
        owner.receive (*input);
}

ClapParameters::ScopedExchange::~ScopedExchange()
{
    if (output != nullptr)
        owner.send (*output);

    // A default id equals that of no running thread, so later changes ask for a flush again. It is
    // reset after sending, as the send already covers what this thread has changed.
    owner.exchangingThread = std::thread::id();
}

void ClapParameters::receive (const clap_input_events& input)
{
    for (uint32_t index = 0, size = input.size (&input); index < size; ++index)
    {
        const auto* header = input.get (&input, index);

        // Type numbers have this meaning only within the core event space, so both must match
        // before the header may be read as a value event.
        if (header == nullptr || header->space_id != CLAP_CORE_EVENT_SPACE_ID || header->type != CLAP_EVENT_PARAM_VALUE)
            continue;

        const auto& event = *reinterpret_cast<const clap_event_param_value*> (header);

        // Listeners are not told: that would take a lock and echo the change to the host. The editor polls.
        if (auto* parameter = find (event.param_id); parameter != nullptr && std::isfinite (event.value))
            parameter->setValue (toNormalised (event.value));
    }
}

void ClapParameters::send (const clap_output_events& output)
{
    // The flag is cleared before the entries are read. A change that comes in during the scan sets
    // it again and is found next time, at worst with nothing left to send.
    if (! hasNews.exchange (false))
        return;

    // When the host's list is full, what is left goes with the next block.
    if (! std::ranges::all_of (entries, [&output] (Entry& entry) { return sendNews (entry, output); }))
        hasNews = true;
}

// Sends one parameter's news in the order begin, value, end, and returns false when something did
// not fit. A gesture that began, changed the value and ended between two exchanges has news 3, and
// so goes out whole in one pass.
bool ClapParameters::sendNews (Entry& entry, const clap_output_events& output)
{
    const auto showGesture = [&] (bool open)
    {
        const auto type = open ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END;

        // The host's view changes only when the push succeeds, so a retry sends what is missing
        // and does not repeat a begin that went through.
        if (entry.hostSeesGesture != open && pushGesture (output, type, entry.id))
            entry.hostSeesGesture = open;

        return entry.hostSeesGesture == open;
    };

    // Takes the two one-time flags and leaves gestureHeld, which is a lasting state, in one atomic
    // step. With news at 7, this returns 7 and leaves 4.
    const auto news = entry.news.fetch_and (gestureHeld);

    if (((news & gestureBegan) != 0 && ! showGesture (true))
        || ((news & valueChanged) != 0 && ! pushValue (output, entry.id, entry.parameter->getValue())))
    {
        // Puts back what was taken, but not gestureHeld: the gesture may have ended meanwhile, and
        // setting that bit again would keep it open. From 7, only 3 is put back.
        entry.news |= news & ~gestureHeld;
        return false;
    }

    // The end follows the last value, once the gesture is no longer held. If it does not fit,
    // hostSeesGesture stays true, which is enough for the next pass to try again.
    return (news & gestureHeld) != 0 || showGesture (false);
}

// Callers set their bit in the entry first, as send clears hasNews before it reads the bits. Only
// the change that turns hasNews on can ask for a flush, so a burst of changes makes one request.
void ClapParameters::announce()
{
    // A change made during a block goes out at its end, and the audio thread may not ask for a flush.
    if (! hasNews.exchange (true) && exchangingThread != std::this_thread::get_id())
        host.requestFlush();
}

void ClapParameters::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    entries[static_cast<size_t> (index)].news |= valueChanged;
    announce();
}

void ClapParameters::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    // The two bits part ways later: gestureBegan stays until it is sent, while gestureHeld goes
    // when the gesture ends.
    entries[static_cast<size_t> (index)].news |= gestureBegan | gestureHeld;
    announce();
}

void ClapParameters::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    // Leaves gestureBegan alone, so a gesture too short to be seen while held is still reported.
    entries[static_cast<size_t> (index)].news &= ~gestureHeld;
    announce();
}

void ClapParameters::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    // A new program can change many values at once, so the host is asked to read the parameters
    // again.
    if (details.parameterInfoChanged || details.programChanged)
        host.request (ClapHostLink::Request::rescanParameters);

    if (details.nonParameterStateChanged)
        host.request (ClapHostLink::Request::markStateDirty);
}
