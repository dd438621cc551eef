/*
 * Passes each input to the notification feed's reader as text and ignores the result.
 */
#include "Fuzzer.h"

#include "services/PluginNotifications.h"

std::vector<juce::MemoryBlock> createSeeds()
{
    // The second seed has an entity that refers to itself, twice.
    return { toBytes (R"(<?xml version="1.0"?><!-- c --><NOTIFICATIONS version="2.10.1" tag='new &amp; &#xe9;'>)"
                      R"(<a>text&#233;<![CDATA[<]]></a><b/></NOTIFICATIONS>)"),
             toBytes (R"(<!DOCTYPE a [<!ENTITY b "&b;&b;">]><NOTIFICATIONS version="&b;"/>)") };
}

void fuzz (std::span<const uint8_t> input)
{
    vortan::PluginNotifications::readFeed (toText (input));
}
