#pragma once
// The caller position iCourant in its two packed forms: an enzyme-action cell, (row + 1) × B +
// its column, and a restriction-map pair, sequence × B + enzyme. A line, a row, a slot or a
// bank position stays the plain number, always below B, so a value of B or more is a cell.
// B leaves each part the whole 32-bit range: a table's width and a map's enzymes have no bound.
#include <cstdint>

constexpr int64_t BasePositions = int64_t(1) << 32;

struct PositionDouble {
    int64_t Haut = -1; // the row + 1, or the sequence
    int64_t Bas = -1;  // the column, or the enzyme
};

// A part below 0 (nothing chosen) packs to -1; so does a part too wide for its half.
constexpr int64_t EmballePosition(int64_t haut, int64_t bas)
{
    if (haut < 0 || bas < 0 || bas >= BasePositions || haut >= BasePositions)
        return -1;
    return haut * BasePositions + bas;
}

// -1 (or any negative value) gives both parts -1.
constexpr PositionDouble DeballePosition(int64_t position)
{
    if (position < 0)
        return {};
    return {position / BasePositions, position % BasePositions};
}

constexpr bool PositionCellule(int64_t position)
{
    return position >= BasePositions;
}
