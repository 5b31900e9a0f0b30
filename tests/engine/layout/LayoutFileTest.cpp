// Reading layout files: a bad file fails with one line that names the file, the line and the
// reason; tables of kinds, lists of points and scene-set values come out as written.
#include <gtest/gtest.h>

#include <string>

#include "LayoutFixture.h"
#include "engine/render/Image.h"

namespace eng::test {
namespace {

class LayoutFileTest : public LayoutFixture {};

constexpr const char* kTop = "frame = \"canvas units\"\nart = \"layout/\"\n";

struct BadFile {
    std::string text;
    // The start of the expected message, without the "art/" folder that the check puts in front.
    // It may stop early: the case with the unclosed quote gives only the file and line, which
    // leaves the parser's wording open.
    const char* fault;
};

TEST_F(LayoutFileTest, ABadFileFailsWithItsLineAndReason) {
    // A std::string, because the cases join it to literals with +, which two character pointers
    // cannot do.
    const std::string top = kTop;  // lines 1 and 2
    const BadFile cases[] = {
        {"art = \"layout/\"\n", "bad.toml:1: no frame = \"...\" at the top"},
        {"frame = 3\n", "bad.toml:1: 'frame' must be text, not an integer"},
        {"frame = \"a\"\nframe = \"b\"\n", "bad.toml:2: value (\"frame\") already exists"},
        {top + "[[object]]\nname = \"Tub\nat = [0, 1]\n", "bad.toml:4: "},
        {top + "frames = 1\n", "bad.toml:3: unknown key 'frames' at the top"},
        {top + "[[object]]\nname = \"Tub\"\ndrawng = \"shelf.svg\"\n",
         "bad.toml:5: unknown key 'drawng' in an object (known: alpha, at, color, drawing,"},
        {top + "[[object]]\nat = [1, 2]\n", "bad.toml:3: an object needs a name"},
        {top + "[[object]]\nname = \"Tub\"\n[[object]]\nname = \"Tub\"\n",
         "bad.toml:6: a second object named 'Tub' (the first is on line 3)"},
        {top + "[[object]]\nname = \"Tap\"\nparent = \"Tub\"\n[[object]]\nname = \"Tub\"\n",
         "bad.toml:5: parent 'Tub' is not an object named above"},
        {top + "[[object]]\nname = \"Tub\"\nat = \"left\"\n",
         "bad.toml:5: 'at' must be [x, y] or [x, y, z]"},
        {top + "[[object]]\nname = \"Tub\"\nat = [1, 2, 3, 4]\n",
         "bad.toml:5: 'at' must be [x, y] or [x, y, z]"},
        {top + "[[object]]\nname = \"Tub\"\nhidden = 1\n",
         "bad.toml:5: 'hidden' must be true or false, not an integer"},
        {top + "[[object]]\nname = \"Tub\"\nscale = \"big\"\n",
         "bad.toml:5: 'scale' must be a number or [x, y]"},
        {top + "[[object]]\nname = \"Tub\"\nlayer = 32\n",
         "bad.toml:5: 'layer' must be from 0 to 31"},
        {top + "[[object]]\nname = \"Tub\"\ndrawing = \"shelf.svg\"\nalpha = 2\n",
         "bad.toml:6: 'alpha' must be from 0 to 1"},
        {top + "[[object]]\nname = \"Tub\"\ndrawing = \"tub.svg\"\n",
         "bad.toml:5: drawing 'layout/tub.svg' does not exist"},
        {top + "[[object]]\nname = \"Tub\"\ntouch = true\n",
         "bad.toml:3: an area without a drawing needs a size (object 'Tub')"},
        {top + "[[object]]\nname = \"Veil\"\nsize = [10, 10]\ncolor = \"plum\"\n",
         "bad.toml:6: 'color' must be a colour written \"#RRGGBB\""},
        {top + "[kinds]\nsoap = 1\n", "bad.toml:4: kinds.soap must be rows written [[kinds.soap]]"},
        {top + "[[kinds.soap]]\nburst = \"#A8DBF\"\n",
         "bad.toml:4: 'burst' must be a colour written \"#RRGGBB\""},
        {top + "[[kinds.soap]]\nprice = {a = 1}\n",
         "bad.toml:4: 'price' must be an integer, a number, text, a flag or [x, y], not a table"},
        {top + "[[kinds.soap]]\nprice = 1\n[[kinds.soap]]\nprise = 2\n",
         "bad.toml:6: 'prise' is not in the first row of kinds.soap (line 3)"},
        {top + "[[kinds.soap]]\nprice = 1\nsize = 2\n[[kinds.soap]]\nprice = 2\n",
         "bad.toml:6: this row of kinds.soap has no 'size'"},
        {top + "[points]\nlather = [[1, 2],\n  [3]]\n",
         "bad.toml:5: each of points.lather must be [x, y] or [x, y, z]"},
        {top + "values = 3\n", "bad.toml:3: values must be a [values] table"},
    };
    for (const BadFile& bad : cases) {
        // A new capture for each case, so that one line in the log means one line for this file.
        LogCapture log;
        // The text is handed over directly, and the path given with it is what the messages begin
        // with.
        Layout layout = Layout::parse(bad.text, "art/bad.toml");
        EXPECT_FALSE(layout.ok()) << bad.text;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the error begins with the expected text.
        EXPECT_EQ(layout.error().rfind(std::string("art/") + bad.fault, 0), 0u)
            << "got: " << layout.error() << "\nfor:\n"
            << bad.text;
        // This must stop the test on failure, since the next line reads the first element. The
        // checks around it let the remaining cases run.
        ASSERT_EQ(log.lines.size(), 1u) << log.all();
        EXPECT_EQ(log.lines[0], layout.error());
        // A failed file leaves no entries at all, even when objects before the fault were good, as
        // with the first of the two 'Tub' objects.
        EXPECT_TRUE(layout.entries().empty());
    }
}

TEST_F(LayoutFileTest, KindsComeOutAsRowsInFileOrder) {
    // The numbers at the right are lines of the parsed text, counted after the two lines of kTop.
    // The messages expected below use them.
    Layout layout = Layout::parse(std::string(kTop) +
                                      "[[kinds.soap]]\n"                  // 3
                                      "drawing = \"soaps/soap_1.svg\"\n"  // 4
                                      "price = 10\n"                      // 5
                                      "burst = \"#A8DBFF\"\n"             // 6
                                      "wobble = 0.25\n"                   // 7
                                      "shiny = false\n"                   // 8
                                      "spot = [12, -4]\n"                 // 9
                                      "[[kinds.soap]]\n"                  // 10
                                      "drawing = \"soaps/soap_2.svg\"\n"
                                      "price = 15\n"
                                      "burst = \"#ffb3d1\"\n"
                                      "wobble = 1\n"
                                      "shiny = true\n"
                                      "spot = [1, 2, 3]\n",
                                  "art/tub.toml");
    ASSERT_TRUE(layout.ok()) << layout.error();
    const LayoutTable& soaps = layout.kinds("soap");
    EXPECT_EQ(soaps.name, "soap");
    // Stops the test if the count is wrong, because both rows are taken by index next.
    ASSERT_EQ(soaps.rows.size(), 2u);
    const LayoutRow& first = soaps.rows[0];
    const LayoutRow& second = soaps.rows[1];
    // A row's line is that of its [[kinds.soap]] header, not of its first key.
    EXPECT_EQ(first.line(), 3);
    EXPECT_EQ(second.line(), 10);
    EXPECT_EQ(first.text("drawing"), "soaps/soap_1.svg");
    EXPECT_EQ(first.integer("price"), 10);
    EXPECT_EQ(second.integer("price"), 15);
    EXPECT_EQ(first.color("burst"), Color::hex(0xA8DBFF));
    // The file has this colour in small letters, so hex digits are read in either case.
    EXPECT_EQ(second.color("burst"), Color::hex(0xFFB3D1));
    EXPECT_FLOAT_EQ(first.number("wobble"), 0.25f);
    EXPECT_FLOAT_EQ(second.number("wobble"), 1.0f);  // an integer reads as a number
    EXPECT_FALSE(first.flag("shiny"));
    EXPECT_TRUE(second.flag("shiny"));
    // Two numbers make a point with z at 0. Rows of one kind may differ in this: the second row
    // gives three numbers for the same key.
    EXPECT_EQ(first.point("spot"), (Vec3{12.0f, -4.0f, 0.0f}));
    EXPECT_EQ(second.point("spot"), (Vec3{1.0f, 2.0f, 3.0f}));

    // A getter of the wrong type or a missing key names the line and gives a safe default.
    LogCapture log;
    const int missesBefore = Layout::missedLookups();
    // The conversion goes one way: an integer can be read as a number, but a number is not cut
    // down to an integer.
    EXPECT_EQ(first.integer("wobble"), 0);
    EXPECT_EQ(first.integer("burst"), 0);
    EXPECT_EQ(first.color("drawing"), Color{});
    EXPECT_EQ(second.text("price"), "");
    EXPECT_EQ(second.point("sound"), Vec3{});
    EXPECT_FALSE(second.flag("sound"));
    // All six bad reads count, including both for the missing 'sound'.
    EXPECT_EQ(Layout::missedLookups(), missesBefore + 6);
    EXPECT_EQ(log.all(),
              "art/tub.toml:7: 'wobble' is a number, not an integer\n"
              "art/tub.toml:6: 'burst' is text, not an integer\n"
              "art/tub.toml:4: 'drawing' is text, not a colour \"#RRGGBB\"\n"
              "art/tub.toml:12: 'price' is an integer, not text\n"
              "art/tub.toml:10: no 'sound' in this row\n"
              "art/tub.toml:10: no 'sound' in this row\n");
}

TEST_F(LayoutFileTest, PointsAndValuesComeOutAsWritten) {
    Layout layout = Layout::parse(std::string(kTop) +
                                      "[points]\n"                                        // 3
                                      "lather = [[-145, 711], [29.5, 611], [0, 1, 2]]\n"  // 4
                                      "[values]\n"                                        // 5
                                      "wash = 0.15\n"                                     // 6
                                      "spots = 60\n"                                      // 7
                                      "sound = \"shower.sfx\"\n"                          // 8
                                      "rest = [0, 150]\n",                                // 9
                                  "art/tub.toml");
    ASSERT_TRUE(layout.ok()) << layout.error();
    const std::vector<Vec3>& lather = layout.points("lather");
    ASSERT_EQ(lather.size(), 3u);
    // Exact comparison works for these points because whole numbers of this size and 29.5 have
    // exact float forms. 0.15 has none, hence the tolerant check for 'wash'.
    EXPECT_EQ(lather[0], (Vec3{-145.0f, 711.0f, 0.0f}));
    EXPECT_EQ(lather[1], (Vec3{29.5f, 611.0f, 0.0f}));
    EXPECT_EQ(lather[2], (Vec3{0.0f, 1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(layout.value("wash"), 0.15f);
    // 'spots' is written as an integer, so it can be read both as a number and as an integer.
    EXPECT_FLOAT_EQ(layout.value("spots"), 60.0f);
    EXPECT_EQ(layout.integerValue("spots"), 60);
    EXPECT_EQ(layout.textValue("sound"), "shower.sfx");
    EXPECT_EQ(layout.pointValue("rest"), (Vec3{0.0f, 150.0f, 0.0f}));

    LogCapture log;
    // The same rule as for rows: the key is there with the wrong type, so its line is named and
    // the result is 0.
    EXPECT_EQ(layout.integerValue("wash"), 0);
    // A value that the file lacks is reported with the file name alone, since there is no line to
    // point to.
    EXPECT_EQ(layout.value("drain"), 0.0f);
    EXPECT_EQ(log.all(),
              "art/tub.toml:6: 'wash' is a number, not an integer\n"
              "art/tub.toml: no value 'drain'\n");
}

TEST_F(LayoutFileTest, DrawingsAreInTheLayoutsOwnFolderUnlessItSaysOtherwise) {
    // This head has no art key, so the folder has to come from the path: "layout/room.toml" gives
    // "layout/".
    Layout layout = Layout::parse(
        "frame = \"canvas units\"\n[[object]]\nname = \"Shelf\"\ndrawing = \"shelf.svg\"\n",
        "layout/room.toml");
    // A failed layout builds nothing, so going on would use a null image below.
    ASSERT_TRUE(layout.ok()) << layout.error();
    EXPECT_EQ(layout.art(), "layout/");
    // The set returned by build() is a temporary that lives until the end of this statement, so
    // the image is used within it.
    EXPECT_EQ(layout.build(*root).image("Shelf")->sprite.path(), "layout/shelf.svg");
}

}  // namespace
}  // namespace eng::test
