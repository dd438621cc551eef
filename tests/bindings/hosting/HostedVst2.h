/*
 * Declares the VST2 form of HostedPlugin, which turns each of the interface's calls into the
 * plug-in's opcodes or direct functions and keeps the library, the connection and two flags for
 * what is switched on.
 */
#pragma once

#include "host/HostedPlugin.h"

namespace host
{
/** Hosts a VST2 library. */
class HostedVst2 final : public HostedPlugin
{
public:
    explicit HostedVst2 (const juce::File&);
    ~HostedVst2() override;

    int getNumParameters() const override;
    juce::String getParameterName (int parameter) const override;
    double getValue (int parameter) const override;
    juce::String getText (int parameter) const override;
    void setValue (int parameter, double value) override;
    void setText (int parameter, const juce::String& text) override;
    // Nothing waits to be sent: setValue and setText call the plug-in at once.
    void flush() override {}

    bool setLayout (Layout) override;
    void activate (double sampleRate, int maxBlockSize) override;
    void deactivate() override;
    void process (const juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                  const std::optional<Transport>&) override;

    juce::MemoryBlock saveState() override;
    void loadState (const juce::MemoryBlock&) override;

    std::optional<WindowSize> openEditor (std::uintptr_t parentWindow) override;
    void closeEditor() override;
    void idle() override;

    intptr_t dispatch (int opcode, int index = 0, intptr_t value = 0, void* pointer = nullptr,
                       float option = 0.0f) const;

    /** Sends an opcode that answers with a text. */
    juce::String askForText (int opcode, int index = 0) const;

private:
    struct Connection;

    // Declared first and so destroyed last: the plug-in's code has to stay loaded for as long as
    // anything may call it.
    juce::DynamicLibrary library;
    std::unique_ptr<Connection> connection;
    // Whether processing is on and the editor open, so that stopping or closing twice sends the
    // opcode once.
    bool isActive = false, isEditorOpen = false;
};
} // namespace host
