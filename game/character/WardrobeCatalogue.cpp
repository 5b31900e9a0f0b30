/*
 * Names the wardrobe's drawings slot by slot, loads them into lists, and reads from a markdown
 * catalogue where each piece hangs. Loading and placing are separate paths that meet only in the
 * file path: the string built for a slot and index is also the key under which a placement is
 * stored. The catalogue is parsed on the first placement lookup and kept for the run.
 */
#include "game/character/WardrobeCatalogue.h"

#include <SDL.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "engine/audio/FileBytes.h"

namespace game {

// Rows must stand in the enum's order, because path() uses the slot's value as an index into this
// table.
const std::array<WardrobeCatalogue::SlotFiles, kWardrobeSlotCount>& WardrobeCatalogue::slots() {
    static const std::array<SlotFiles, kWardrobeSlotCount> table = {{
        {WardrobeSlot::Dress, "dress", 15},
        {WardrobeSlot::Shirt, "shirt", 8},
        {WardrobeSlot::Pant, "pant", 8},
        {WardrobeSlot::Hairs, "hair", 10},
        {WardrobeSlot::EyeBrows, "brows", 8},
        {WardrobeSlot::Eyes, "eyes", 8},
        {WardrobeSlot::Glasses, "glasses", 8},
        {WardrobeSlot::Wings, "wings", 8},
        {WardrobeSlot::Assesories, "acc", 10},
    }};
    return table;
}

std::string WardrobeCatalogue::path(WardrobeSlot slot, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "_%02d.svg", index);
    return std::string("art/wardrobe/") + slots()[static_cast<size_t>(slot)].prefix + number;
}

namespace {

// A row that starts with a bar gives an empty first cell, so real columns count from 1: "| a | `b`
// |" becomes "", "a", "b".
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|')) {
        size_t a = cell.find_first_not_of(" `"), b = cell.find_last_not_of(" `");
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

// The blanks in the format match any amount of white space, so "0.5,1" and "0.5 , 1" both read.
bool readPair(const std::string& text, eng::Vec2& out) {
    return std::sscanf(text.c_str(), "%f , %f", &out.x, &out.y) == 2;
}

// The catalogue's tables, read once: the anchors, then one row per piece.
std::map<std::string, WardrobeCatalogue::Placement> readPlacements() {
    std::map<std::string, WardrobeCatalogue::Placement> placements;
    std::string file = eng::Sprite::assetRoot() + "/art/wardrobe/CATALOGUE.md";
    std::string text;
    if (!eng::readFileBytes(file, text)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no wardrobe catalogue at %s", file.c_str());
        return placements;
    }
    // A piece finds its anchor only if the anchor's row came earlier in the file.
    std::map<std::string, eng::Vec2> anchors;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("|", 0) != 0) continue;
        std::vector<std::string> cells = cellsOf(line);
        eng::Vec2 at, pivot, offset;
        if (cells.size() >= 3 && readPair(cells[2], at) &&
            cells[1].find(".svg") == std::string::npos)
            anchors[cells[1]] = at;
        // Headings, rulers and anchor rows drop out here without a warning.
        if (cells.size() < 8 || cells[2].find(".svg") == std::string::npos) continue;
        auto anchor = anchors.find(cells[6]);
        if (anchor == anchors.end() || !readPair(cells[5], pivot) || !readPair(cells[7], offset)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "wardrobe catalogue: cannot place %s",
                        cells[2].c_str());
            continue;
        }
        // An anchor at (10, 200) with an offset of (5, -20) pins the piece at (15, 180).
        placements["art/wardrobe/" + cells[2]] = {pivot, anchor->second + offset};
    }
    return placements;
}

}  // namespace

// The map never changes after it is read, so a returned pointer stays valid. A catalogue that
// could not be read gives null for every piece, without another attempt.
const WardrobeCatalogue::Placement* WardrobeCatalogue::placementOf(const std::string& spritePath) {
    static const std::map<std::string, Placement> placements = readPlacements();
    auto it = placements.find(spritePath);
    return it == placements.end() ? nullptr : &it->second;
}

WardrobeCatalogue WardrobeCatalogue::load() {
    WardrobeCatalogue catalogue;
    for (const SlotFiles& files : slots()) {
        auto& list = catalogue.sprites_[static_cast<size_t>(files.slot)];
        for (int i = 0; i < files.count; ++i)
            list.push_back(eng::Sprite::load(path(files.slot, i)));
    }
    return catalogue;
}

}  // namespace game
