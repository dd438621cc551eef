/*
 * Lays out and runs the knobs, boxes and switches of the generator page. A table of knob places
 * drives both the knobs and their captions, and small area helpers keep frames, boxes and labels
 * aligned. Most controls are bound to the parameter set, whose changes go out through report; the
 * seed and stereo controls are not, and call report themselves. Values come in through show, while
 * polling updateFromParameters keeps the bound controls and the filter picture current.
 */
#include "synthesis/pages/GeneratorControls.h"

#include "synthesis/generator/GeneratorSettings.h"
#include "synthesis/pages/PageLayout.h"
#include "widgets/Artwork.h"
#include "widgets/FadeLink.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"
#include "widgets/RoundedBox.h"
#include "widgets/SectionHeading.h"
#include "widgets/VerticalSeparator.h"

namespace
{
using namespace synthesisLayout;
using Area = juce::Rectangle<int>;
using Value = GeneratorValue;

constexpr int cellWidth = 70, cellHeight = 50;

/** A heading, and under it a row of cells that each take a knob. */
struct Section
{
    const char* heading;
    int x, y, width;

    // The cells start below the heading, by the offset that all sections share.
    Area getArea() const { return { x, y + contentOffset, width, cellHeight }; }

    /** A negative index counts from the right. */
    Area getCell (int index) const
    {
        // For the sweep section, at x 518 and 547 wide, index 0 starts at 518. Index -1 starts at
        // 518 - 70 + 547 = 995 and ends at 1065, the section's right edge.
        return getArea().withX (x + index * cellWidth + (index < 0 ? width : 0)).withWidth (cellWidth);
    }
};

constexpr Section early { "EARLY REFLECTIONS", margin, upperRowY, 6 * cellWidth };
constexpr Section equalisation { "EQUALIZATION", 448, upperRowY, 250 };
constexpr Section options { "OPTIONS", 712, upperRowY, 96 };
constexpr Section late { "LATE REFLECTIONS", margin, lowerRowY, 7 * cellWidth };
constexpr Section sweep { "FILTER SWEEP", 518, lowerRowY, 547 };

enum class KnobKind
{
    plain,
    curve ///< Smaller, and drawn close to the fade knob on its left.
};

// Holds its section by reference, so the section must outlive it; the ones in use are constants of
// this namespace.
struct KnobPlace
{
    Value value;
    const char* caption;
    const Section& section;
    int cell;
    KnobKind kind = KnobKind::plain;

    // A curve knob sits 10 pixels left of its cell. Its caption and its link follow, since they
    // are placed from this same area.
    Area getCell() const { return section.getCell (cell).translated (kind == KnobKind::curve ? -10 : 0, 0); }
};

// Each row yields a knob in addKnobs and a caption in paint. A curve must stay in the cell to the
// right of its fade, because the link between them is drawn from the curve's cell. The separators
// in addDecorations name the first fade cells by number, so moving those means changing both
// places.
constexpr KnobPlace knobPlaces[] {
    { Value::erLength, "LENGTH", early, 0 },
    { Value::erGain, "GAIN", early, 1 },
    { Value::erDensity, "DENSITY", early, 2 },
    { Value::erGap, "GAP", early, 3 },
    { Value::erFadeOut, "FADE OUT", early, 4 },
    { Value::erFadeOutCurve, "CURVE", early, 5, KnobKind::curve },
    { Value::bassCut, "BASS CUT", equalisation, -2 },
    { Value::topCut, "TOP CUT", equalisation, -1 },
    { Value::tailLength, "LENGTH", late, 0 },
    { Value::tailGain, "GAIN", late, 1 },
    { Value::tailDensity, "DENSITY", late, 2 },
    { Value::tailFadeIn, "FADE IN", late, 3 },
    { Value::tailFadeInCurve, "CURVE", late, 4, KnobKind::curve },
    { Value::tailFadeOut, "FADE OUT", late, 5 },
    { Value::tailFadeOutCurve, "CURVE", late, 6, KnobKind::curve },
    { Value::tailFreqStart, "START", sweep, -3 },
    { Value::tailFreqEnd, "END", sweep, -2 },
    { Value::tailResonance, "RESONANCE", sweep, -1 },
};

Area centreField (Area cell)
{
    return cell.withSizeKeepingCentre (cell.getWidth(), fieldHeight);
}

// What the two knobs on the right leave free: 250 - 140 = 110 pixels, less the inset on both
// sides.
const auto roomCell = equalisation.getArea().withTrimmedRight (2 * cellWidth).reduced (bracketInset, 0);
// Lies between the switch and the three knobs. It runs from 518 + 70 = 588 to 845, which leaves 10
// pixels before the first knob at 855.
const auto filterCell = sweep.getArea().withTrimmedLeft (cellWidth).withTrimmedRight (3 * cellWidth + 10);
const auto seedCaption = options.getArea().withHeight (headingHeight).translated (0, 2);
const auto seedArea = options.getArea().withTrimmedTop (20).withHeight (fieldHeight).reduced (bracketInset, 0);

// Reaches 4 pixels past the cell on both sides, so the caption areas of adjacent cells overlap by
// 8.
Area captionBelow (Area cell)
{
    return cell.withY (cell.getBottom() + 5).withHeight (headingHeight).expanded (4, 0);
}

void bindBox (vortan::VortanBox& box, juce::RangedAudioParameter& parameter, Area area)
{
    box.setup (&parameter, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    box.setLockable (false);
}
} // namespace

// The array owns the component and deletes it with the page. Children added later are drawn on
// top, so the order of calls is also the drawing order.
template <typename Decoration, typename... Arguments>
void GeneratorControls::decorate (Area bounds, Arguments&&... arguments)
{
    auto* decoration = decorations.add (std::make_unique<Decoration> (std::forward<Arguments> (arguments)...));
    decoration->setBounds (bounds);
    addAndMakeVisible (decoration);
}

GeneratorControls::GeneratorControls()
{
    // Clicks that hit no child pass through to the page beneath, which uses them to close open
    // value editors.
    setInterceptsMouseClicks (false, true);

    // Comes first so that the frames lie behind the controls that are put inside them.
    addDecorations();
    addKnobs();
    addRoomBox();
    addSweepControls();
    addOptions();

    parameters.onChange = [this] (Value which, double value) { report (which, value); };
}

void GeneratorControls::show (const IRGeneratorSnapshot& values)
{
    parameters.apply (values);
    updateFromParameters();

    // The seed and the stereo switch are set by hand, as updateFromParameters does not cover them.
    // Neither call sends a notification, which would come back as a change by the user.
    seedField.setText (juce::String (static_cast<int> (values.get (Value::seed))), false);
    stereoToggle.setToggleState (values.isOn (Value::stereo), juce::dontSendNotification);
}

void GeneratorControls::updateFromParameters()
{
    for (auto* knob : knobs)
        knob->updateFromParameter();

    roomBox.updateFromParameter();
    sweepSwitch.updateFromParameter();
    updateFilterPicture();
}

void GeneratorControls::closeValueEditors()
{
    for (auto* knob : knobs)
        knob->closeValueEditor();
}

void GeneratorControls::paint (juce::Graphics& g)
{
    g.setColour (Palette::pageText);
    g.setFont (Fonts::regular (fontHeight));

    for (const auto& place : knobPlaces)
        g.drawText (place.caption, captionBelow (place.getCell()), juce::Justification::centred);

    g.drawText ("ROOM", captionBelow (roomCell), juce::Justification::centred);
    g.drawText ("TYPE", captionBelow (filterCell), juce::Justification::centred);
    g.drawText ("SEED:", seedCaption, juce::Justification::centred);
}

void GeneratorControls::addDecorations()
{
    for (const auto& section : { early, equalisation, options, late, sweep })
        decorate<SectionHeading> ({ section.x, section.y, section.width, headingHeight }, section.heading);

    // Starting 2 pixels left of the cell and 4 wide, the line straddles the cell's border. Its
    // height of 70 reaches past the 50 of the cell, down beside the captions.
    for (const auto firstFade : { early.getCell (4), late.getCell (3) })
        decorate<VerticalSeparator> ({ firstFade.getX() - 2, firstFade.getY(), 4, 70 },
                                     VerticalSeparator::Style::lightSingle);

    for (const auto frame :
         { centreField (roomCell), seedArea, filterCell, sweep.getCell (0).withSizeKeepingCentre (46, 28) })
        decorate<vortan::RoundedBox> (frame, vortan::RoundedBox::Style::field);
}

void GeneratorControls::addKnobs()
{
    for (const auto& place : knobPlaces)
    {
        const auto cell = place.getCell();
        const auto isCurve = place.kind == KnobKind::curve;
        const auto picture = isCurve ? artwork::Picture::generatorCurveKnob : artwork::Picture::generatorKnob;

        // Added after the fade knob and before the curve knob, the link is drawn over the first
        // and under the second. It spans from 38 pixels left of the curve's centre to 2 right of
        // it.
        if (isCurve)
            decorate<FadeLink> ({ cell.getCentreX() - 38, cell.getBottom() - 5, 40, 10 });

        auto* knob = knobs.add (std::make_unique<vortan::VortanKnob>());
        knob->setup (&parameters[place.value], artwork::getImage (picture), artwork::knobFrameCount, 0, 0);
        knob->setLockable (false);
        // Centring uses the size that the knob has at that moment, so it comes after setup.
        knob->setCentrePosition (cell.getCentre());
        addAndMakeVisible (knob);
    }
}

void GeneratorControls::addRoomBox()
{
    const auto choices = parameters[Value::roomEq].getAllValueStrings();

    // Item ids start at 1 because a JUCE combo box takes 0 to mean that nothing is selected. Id 1
    // is therefore choice 0. The separator sets the last choice apart from the others.
    for (int id = 1; id <= choices.size(); ++id)
    {
        if (id == choices.size())
            roomBox.addSeparator();

        roomBox.addItem (choices[id - 1], id);
    }

    bindBox (roomBox, parameters[Value::roomEq], centreField (roomCell));
    roomBox.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (roomBox);
}

void GeneratorControls::addSweepControls()
{
    sweepSwitch.setup (&parameters[Value::tailFilterSweep], artwork::getImage (artwork::Picture::switchOff),
                       artwork::getImage (artwork::Picture::switchOn), 0, 0);
    sweepSwitch.setLockable (false);
    sweepSwitch.setCentrePosition (sweep.getCell (0).getCentre());
    addAndMakeVisible (sweepSwitch);

    // The picture keeps this one cutoff, whatever the sweep's start and end are; only type,
    // resonance and the on state follow the parameters.
    constexpr float picturedCutoffHz = 1000.0f;

    filterBox.addFilterTypes();
    // The box is 2 pixels smaller on every side than the frame drawn for it, so the frame stays
    // visible.
    bindBox (filterBox, parameters[Value::tailFilterType], filterCell.reduced (2));
    filterBox.setCutoff (picturedCutoffHz);
    addAndMakeVisible (filterBox);
}

void GeneratorControls::addOptions()
{
    seedField.setTitle ("Seed");
    seedField.setFont (Fonts::regular (fontHeight));
    seedField.setJustification (juce::Justification::centred);
    seedField.setIndents (0, 0);
    // Takes digits only, so no minus sign, and no more of them than the largest seed has.
    seedField.setInputRestrictions (juce::String (IRGeneratorSnapshot::maxSeed).length(), "1234567890");
    // Reports after each edit, so typing 123 sends 1, 12 and 123. An emptied field reads as 0.
    seedField.onTextChange = [this] { report (Value::seed, seedField.getText().getIntValue()); };
    seedField.setBounds (seedArea);
    addAndMakeVisible (seedField);

    // The toggle state is sent as 1 or 0, since every value travels as a double.
    stereoToggle.onClick = [this] { report (Value::stereo, stereoToggle.getToggleState()); };
    stereoToggle.setBounds (seedArea.withY (seedArea.getBottom() + 7).withHeight (toggleHeight));
    addAndMakeVisible (stereoToggle);
}

void GeneratorControls::report (Value which, double value)
{
    juce::NullCheckedInvocation::invoke (onChange, which, value);
}

void GeneratorControls::updateFilterPicture()
{
    const auto& type = parameters[Value::tailFilterType];

    // A parameter's own value runs from 0 to 1, so it is converted back to the type's number.
    // Rounding absorbs the small error of that conversion, such as 2.9999 for 3.
    filterBox.setFilterType (juce::roundToInt (type.convertFrom0to1 (type.getValue())));
    // Here the 0 to 1 value is used as a fraction of the maximum: 0.5 draws half of maxResonance.
    filterBox.setResonance ((float) (GeneratorSettings::maxResonance * parameters[Value::tailResonance].getValue()));
    filterBox.setActive (parameters[Value::tailFilterSweep].getValue() >= 0.5f);
    filterBox.repaintIfNeeded();
}
