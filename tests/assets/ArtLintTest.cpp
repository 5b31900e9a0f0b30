// Every drawing the game ships must draw as it was drawn: the game's SVG rasteriser reads only a
// subset of SVG, and a drawing outside it silently loses its shading or its shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What is wrong with one drawing, or empty.
std::string problemsOf(const std::string& svg) {
    std::string found;
    static const std::regex unsupported(
        R"(<(text|filter|mask|clipPath|pattern|image|foreignObject)\b|\bfilter\s*=)");
    if (std::regex_search(svg, unsupported)) found += " uses an element the rasteriser ignores;";
    static const std::regex size(
        R"re(<svg\b[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)"[^>]*\bviewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
    std::smatch m;
    if (!std::regex_search(svg, m, size))
        found += " lacks width, height and a viewBox from 0 0 (in that order);";
    else if (std::stof(m[1]) != std::stof(m[3]) || std::stof(m[2]) != std::stof(m[4]))
        found += " has a viewBox that differs from its size;";
    // Gradient geometry as bare fractions is ignored; percentages or user space work.
    static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    static const std::regex fraction(R"re(\b(cx|cy|fx|fy|r|x1|x2|y1|y2)="[0-9.]+")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient);
         it != std::sregex_iterator(); ++it) {
        std::string tag = it->str();
        if (tag.find("userSpaceOnUse") == std::string::npos && std::regex_search(tag, fraction)) {
            found += " writes gradient positions as bare fractions;";
            break;
        }
    }
    return found;
}

TEST(ArtLintTest, EveryDrawingUsesWhatTheRasteriserReads) {
    fs::path root = fs::path(VM_SOURCE_DIR) / "assets";
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(root / "art")) {
        if (entry.path().extension() != ".svg") continue;
        ++checked;
        std::string relative = fs::relative(entry.path(), root).string();
        EXPECT_EQ(problemsOf(read(entry.path())), "") << relative;
        EXPECT_FALSE(eng::Sprite::load(relative).asset()->missing) << relative;
    }
    EXPECT_GT(checked, 0);
}

TEST(ArtLintTest, TheCheckItselfCatchesEachFault) {
    const std::string good = R"(<svg xmlns="x" width="10" height="20" viewBox="0 0 10 20"></svg>)";
    EXPECT_EQ(problemsOf(good), "");
    const char* bad[] = {
        R"(<svg width="10" height="20" viewBox="0 0 10 20"><text>A</text></svg>)",
        R"(<svg width="10" height="20" viewBox="0 0 20 20"></svg>)",
        R"(<svg width="10" height="20" viewBox="0 0 10 20"><radialGradient id="g" cx="0.3"/></svg>)",
        R"(<svg width="10" height="20"></svg>)",
    };
    for (const char* svg : bad) EXPECT_NE(problemsOf(svg), "") << svg;
}

}  // namespace
