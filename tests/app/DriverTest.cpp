/*
 * Drives a running app by text commands, reads the replies as values, and checks how command line
 * words become options. The commands of the first test share one app and one form built from an
 * inline library, so each relies on the state the earlier ones left. The second test needs no app.
 */
#include "app/AppTest.hpp"
#include "drive/Commands.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

using DriverTest = AppTest;

TEST_F(DriverTest, CommandsDriveTheScreenAndDescribeIt)
{
    options.size = ScreenSize{400, 250};
    start();
    runtime().classes().loadLibrary(R"(<library><symbol class="test.Form" frames="3">
        <text name="field" input="true" x="10" y="20" width="100" height="30"/>
        <look name="face" frames="2" y="60"><shape box="0 0 40 20"><key frame="2" x="40"/></shape></look>
        </symbol></library>)",
                                    "test");
    runtime().overlay().addChild(runtime().classes().create<DisplayObject>("test.Form"));

    EXPECT_EQ(runCommand(*app, "step 2")["frame"], Value(2));
    // The field covers 10 to 110 across and 20 to 50 down, so this point hits it. The click has to
    // come first, to give the typed text a field to go to.
    runCommand(*app, "click 20 30");
    runCommand(*app, "type two words");
    const Value form = runCommand(*app, "tree Form")["tree"];
    EXPECT_EQ(form["frame"], Value(2));
    EXPECT_EQ(form["children"].item(0)["text"], Value("two words"));
    EXPECT_EQ(form["children"].item(0)["bounds"], Value::list({10, 20, 100, 30}));
    EXPECT_FALSE(runCommand(*app, "tree nothing")["tree"].isSet());

    runCommand(*app, "shot " + dataDir.path() + "/shot.png");
    EXPECT_EQ(BitmapData::decode(dataDir.read("shot.png"))->rect(), (Rect{0, 0, 400, 250}));
    // A look has a class of its own that no scope lists, but that the tree tells.
    const std::string look = runCommand(*app, "tree face")["tree"]["class"].toString();
    EXPECT_TRUE(runCommand(*app, "sheet " + look + " " + dataDir.path() + "/sheet.png")["ok"].toBool());
    const auto sheet = BitmapData::decode(dataDir.read("sheet.png"));
    EXPECT_GT(sheet->width(), sheet->height());

    // Each refusal comes back as an error in the reply and leaves the app running, so the quit
    // below still ends with status 0.
    for (const char* bad : {"", "dance", "step", "step -1", "move 1", "click a b",
                            "shot /no/such/folder/x.png", "sheet Nothing x.png"})
        EXPECT_TRUE(runCommand(*app, bad)["error"].toBool()) << bad;
    runCommand(*app, "quit");
    EXPECT_EQ(runtime().exitStatus(), 0);
}

TEST(CommandLineTest, ReadsOptionsAndRefusesBadOnesWithStatusTwo)
{
    const auto parse = [](std::vector<const char*> words) {
        // With the program name and a data folder in front, a refusal can only be due to the words
        // under test. They go into a copy, so the caller's list stays as it was.
        words.insert(words.begin(), {"glisk", "--data-dir", "d"});
        return parseCommandLine(Program::Game, static_cast<int>(words.size()), words.data());
    };
    // std::get throws if a status came back instead of options. A parameter is split at its first
    // equals sign: a=b=c gives a the value b=c, and e= gives e an empty text.
    const auto options = std::get<Options>(parse({"--device", "ios", "--size", "960x640", "--lang",
                                                  "pt_BR.UTF-8", "--param", "a=b=c", "--param", "e="}));
    EXPECT_EQ(options.device, DeviceKind::Ios);
    EXPECT_EQ(options.size.value_or(ScreenSize{}).height, 640);
    EXPECT_EQ(options.language, "pt");
    EXPECT_EQ(options.parameters, Value::map({{"a", "b=c"}, {"e", ""}}));

    for (const std::vector<const char*>& bad : {std::vector{"--device", "toaster"},
                                                {"--size", "0x0"},
                                                {"--size", "800"},
                                                {"--lang", "zz"},
                                                {"--param", "a"},
                                                {"--player", " "},
                                                {"--seed", "1"}})
        EXPECT_EQ(std::get<int>(parse(bad)), 2) << bad[0];
}

} // namespace
} // namespace glisk
