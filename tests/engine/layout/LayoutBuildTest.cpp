// Building a layout file: every object where the file puts it, under the parent it names, with
// its drawing at its native size unless the file gives one; lookups of names the file lacks are
// logged and counted.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/render/Image.h"

namespace eng::test {
namespace {

class LayoutBuildTest : public LayoutFixture {};

TEST_F(LayoutBuildTest, BuildsEveryObjectAsTheFileSays) {
    // The miss count belongs to the class, not to one layout, so it carries over whatever ran
    // earlier. Tests take its value first and compare against that, never against a fixed number.
    const int missesBefore = Layout::missedLookups();
    LogCapture log;
    Layout layout = Layout::load("layout/room.toml");
    ASSERT_TRUE(layout.ok()) << layout.error();
    EXPECT_EQ(layout.frame(), "canvas units, origin at the centre, y up");
    EXPECT_EQ(layout.art(), "layout/");
    LayoutObjects made = layout.build(*root);
    // Five objects in three levels: Shelf, Fin and Marker under the root, Slot under Shelf, and
    // Soap under Slot. That is why the root has only three children.
    EXPECT_EQ(made.count(), 5);

    // File order is sibling order under the root.
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0), made.transform("Shelf"));
    EXPECT_EQ(root->child(1), made.transform("Fin"));
    EXPECT_EQ(root->child(2), made.transform("Marker"));

    Image* shelf = made.image("Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->sprite.path(), "layout/shelf.svg");
    EXPECT_EQ(shelf->size, (Vec2{120.0f, 80.0f}));  // the drawing's own size
    EXPECT_EQ(shelf->pivot, (Vec2{0.5f, 1.0f}));
    EXPECT_FALSE(shelf->raycastTarget);
    EXPECT_EQ(made.transform("Shelf")->localPosition(), (Vec3{-600.0f, -60.0f, 0.0f}));

    Transform* slot = made.transform("Slot");
    EXPECT_EQ(slot->parent(), made.transform("Shelf"));
    // The third number of a position is kept as z, and it is relative to the parent, here Shelf.
    EXPECT_EQ(slot->localPosition(), (Vec3{0.0f, -18.0f, 2.0f}));
    EXPECT_FLOAT_EQ(slot->localRotationZ(), 90.0f);
    EXPECT_EQ(slot->localScale(), (Vec3{0.5f, 0.5f, 1.0f}));

    Image* soap = made.image("Soap");
    EXPECT_EQ(soap->transform().parent(), slot);
    EXPECT_EQ(soap->size, (Vec2{60.0f, 40.0f}));
    EXPECT_EQ(soap->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(soap->raycastTarget);
    EXPECT_FLOAT_EQ(soap->alpha(), 0.5f);
    EXPECT_EQ(soap->gameObject().layer, 8);

    GameObject* fin = made.object("Fin");
    // Fin is built although it is switched off, so a hidden object can still be looked up by name
    // and shown later.
    EXPECT_FALSE(fin->activeSelf());
    EXPECT_EQ(fin->transform().localScale(), (Vec3{2.0f, 3.0f, 1.0f}));
    EXPECT_TRUE(made.object("Shelf")->activeInHierarchy());

    GameObject* marker = made.object("Marker");
    // The component is asked for on the object itself, because made.image("Marker") would log and
    // count a miss and break the two checks at the end of this test.
    EXPECT_EQ(marker->getComponent<Image>(), nullptr);
    EXPECT_EQ(marker->transform().localPosition(), (Vec3{}));

    EXPECT_EQ(Layout::missedLookups(), missesBefore);
    EXPECT_EQ(log.all(), "");
}

TEST_F(LayoutBuildTest, ALayoutIsReadOncePerRun) {
    Layout first = Layout::load("layout/room.toml");
    Layout again = Layout::load("layout/room.toml");
    // The addresses are compared, not the contents, so both layouts must share one list of
    // entries. Two equal copies would fail here.
    EXPECT_EQ(&first.entries(), &again.entries());
}

TEST_F(LayoutBuildTest, BuildOneMakesAnEntryAndWhatHangsBelowIt) {
    Layout layout = Layout::load("layout/room.toml");
    // Holder stands outside the root, so the root having no children afterwards shows that the
    // copy went only where it was asked to go.
    Transform& holder = GameObject::create("Holder")->transform();
    LayoutObjects copy = layout.buildOne("Slot", holder);
    EXPECT_EQ(copy.count(), 2);
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(holder.child(0), copy.transform("Slot"));
    EXPECT_EQ(copy.transform("Soap")->parent(), copy.transform("Slot"));
    EXPECT_EQ(root->childCount(), 0);

    LogCapture log;
    const int missesBefore = Layout::missedLookups();
    // Shelf is in the file, and is even Slot's parent there, but the returned set knows only the
    // objects that this call made.
    EXPECT_EQ(copy.object("Shelf"), nullptr);  // not part of the copy
    // An unknown name gives an empty set and leaves the holder as it was. It counts as one miss,
    // which with the lookup above makes two.
    EXPECT_EQ(layout.buildOne("Soap Dish", holder).count(), 0);
    EXPECT_EQ(holder.childCount(), 1);
    EXPECT_EQ(Layout::missedLookups(), missesBefore + 2);
    EXPECT_EQ(log.all(),
              "layout/room.toml: no object named 'Shelf'\n"
              "layout/room.toml: no object named 'Soap Dish'\n");
}

TEST_F(LayoutBuildTest, LookupsOfWhatTheFileLacksAreLoggedAndCounted) {
    Layout layout = Layout::load("layout/room.toml");
    LayoutObjects made = layout.build(*root);
    // The capture and the count start after the build, so they hold only what the lookups below
    // cause.
    LogCapture log;
    const int missesBefore = Layout::missedLookups();
    // Asking twice for the same missing name is two misses and two log lines; repeats are not
    // merged.
    EXPECT_EQ(made.object("Shelve"), nullptr);
    EXPECT_EQ(made.transform("Shelve"), nullptr);
    // Marker exists but has no drawing, so the message differs from that for an unknown name,
    // though the result is null in both cases.
    EXPECT_EQ(made.image("Marker"), nullptr);
    // Misses on the layout itself give an empty table, an empty list, zero or empty text, so a
    // caller can carry on without a null check.
    EXPECT_TRUE(layout.kinds("soap").rows.empty());
    EXPECT_TRUE(layout.points("lather").empty());
    EXPECT_EQ(layout.value("wash"), 0.0f);
    EXPECT_EQ(layout.textValue("sound"), "");
    EXPECT_EQ(Layout::missedLookups(), missesBefore + 7);
    EXPECT_EQ(log.all(),
              "layout/room.toml: no object named 'Shelve'\n"
              "layout/room.toml: no object named 'Shelve'\n"
              "layout/room.toml: object 'Marker' has no drawing\n"
              "layout/room.toml: no kinds 'soap'\n"
              "layout/room.toml: no points 'lather'\n"
              "layout/room.toml: no value 'wash'\n"
              "layout/room.toml: no value 'sound'\n");
}

TEST_F(LayoutBuildTest, AFileThatCannotBeReadSaysSoOnceAndBuildsNothing) {
    // The capture must start before the load, since the load is what writes the single line
    // checked at the end.
    LogCapture log;
    Layout layout = Layout::load("layout/missing.toml");
    EXPECT_FALSE(layout.ok());
    EXPECT_EQ(layout.error(), "layout/missing.toml: the file is missing or cannot be read");
    // Taken after the failed load, so the two misses expected below are those of object() and
    // value(). Building from a failed layout adds none.
    const int missesBefore = Layout::missedLookups();
    LayoutObjects made = layout.build(*root);
    EXPECT_EQ(made.count(), 0);
    EXPECT_EQ(made.object("Shelf"), nullptr);
    EXPECT_EQ(layout.value("wash"), 0.0f);
    EXPECT_EQ(root->childCount(), 0);
    // Still counted, so a lint run fails, but the one line that says why is not buried.
    EXPECT_EQ(Layout::missedLookups(), missesBefore + 2);
    EXPECT_EQ(log.all(), layout.error() + "\n");
}

}  // namespace
}  // namespace eng::test
