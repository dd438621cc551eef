#pragma once

/** The pages below the knob row, by the number that the processor keeps in currentPage. */
enum class Page
{
    browser = 0,
    generator = 1,
    lfos = 2,
    effects = 4,
    filters = 5,
    settings = 6,
    spaceSimulator = 7,
    exporting = 8
};
