// These look at pixels, drawn by the window's own renderer.

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "platform/ImageFile.h"
#include "support/DriverLeaks.h"
#include "support/ScratchFolder.h"
#include "support/Stage.h"

#include <SDL_image.h>

using engine::Sprite;

namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb black{0, 0, 0}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};

// Gives each test a 200 by 200 window and a scratch folder holding the package's files beside
// three painted images. A test places nodes and reads the drawn picture back as plain colours,
// with y counted upwards as on the stage.
class Drawing : public testing::Test {
protected:
    Drawing()
    {
        folder.linkPackage();
        // Red, green above; blue, white below.
        paint("quarters.png", [](int x, int y) {
            // Here y counts down from the top of the image, so small values are the upper half.
            // Colours are alpha, red, green, blue.
            return y < 20 ? (x < 20 ? 0xFFFF0000 : 0xFF00FF00) : (x < 20 ? 0xFF0000FF : 0xFFFFFFFF);
        });
        paint("white.png", [](int, int) { return 0xFFFFFFFF; });
        // The clear half is black beneath its zero alpha, which would show as a dark edge if
        // colour and alpha were blended separately.
        paint("half.png", [](int x, int) { return x < 20 ? 0xFFFFFFFF : 0x00000000; });
        excusingDriverLeaks([this] { return stage.shot(); });
    }

    void paint(const std::string& file, Uint32 (*colourAt)(int x, int y)) const
    {
        const platform::Surface image(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
        // One running index works because a row of 40 four-byte pixels needs no padding.
        for (int index = 0; index < 40 * 40; ++index)
            static_cast<Uint32*>(image->pixels)[index] = colourAt(index % 40, index / 40);
        IMG_SavePNG(image.get(), (folder.path() / file).c_str());
    }

    // With its middle at (100, 100), an image of 40 by 40 covers 80 to 120 both ways.
    template <class Kind = Sprite>
    Kind& addCentred(auto&&... arguments)
    {
        Kind& node = stage.add<Kind>(arguments...);
        node.setPosition({100, 100});
        return node;
    }

    /// Every pixel, in rows from the bottom.
    std::vector<Rgb> pixels()
    {
        const platform::Surface shot = excusingDriverLeaks([this] { return stage.shot(); });
        std::vector<Rgb> all;
        for (int y = shot->h - 1; y >= 0; --y) {
            // Rows may be padded, so each starts from the pitch and not from where the last one
            // ended. A pixel is three bytes.
            const Uint8* pixel = static_cast<Uint8*>(shot->pixels) + std::ptrdiff_t{y} * shot->pitch;
            for (int x = 0; x < shot->w; ++x, pixel += 3)
                all.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return all;
    }

    // Draws the whole window for each call. The 200 is the window's width and has to change with
    // it.
    Rgb pixelAt(int x, int y) { return pixels().at(y * 200 + x); }

    /// Round the centre, in reading order.
    std::vector<Rgb> quarters() { return {pixelAt(90, 110), pixelAt(110, 110), pixelAt(90, 90), pixelAt(110, 90)}; }

    // Must stay above the stage, whose setup needs the folder's path: members are built in the
    // order they are declared.
    ScratchFolder folder;
    Stage stage{{.size = {200, 200}, .assets = folder.path()}};
};

} // namespace

TEST_F(Drawing, SpritesFlipTurnScaleAndFade)
{
    Sprite& sprite = addCentred("quarters.png");
    EXPECT_EQ(quarters(), (std::vector{red, green, blue, white}));
    sprite.setFlippedX(true);
    EXPECT_EQ(quarters(), (std::vector{green, red, white, blue}));
    sprite.setFlippedX(false);
    sprite.setFlippedY(true);
    EXPECT_EQ(quarters(), (std::vector{blue, white, red, green}));
    sprite.setFlippedY(false);

    sprite.setRotation(90);
    // The scale works along the image's own axes, before the turn. The doubled width therefore
    // ends up standing: 80 to 120 across and 60 to 140 up, which the three checks below confirm.
    sprite.setScale({2, 1});
    EXPECT_EQ(quarters(), (std::vector{blue, red, white, green}));
    EXPECT_EQ(pixelAt(110, 135), red);
    EXPECT_EQ(pixelAt(125, 110), black);
    EXPECT_THAT(sprite.boundingBox().max, IsAt(120, 140));

    sprite.setOpacity(51);
    // An opacity of 51 is a fifth, and a fifth of 255 over black is 51, give or take one for
    // rounding.
    EXPECT_THAT(pixelAt(110, 110), testing::ElementsAre(testing::AllOf(testing::Ge(50), testing::Le(52)), 0, 0));
}

TEST_F(Drawing, ChildrenFollowTheirParentInOrderOfZ)
{
    Sprite& parent = addCentred("half.png");
    parent.setScale(2);
    Sprite* child = parent.add(std::make_unique<Sprite>("quarters.png"), -1);
    // A parent's own coordinates start at its lower left corner, so (20, 20) is its middle.
    child->setPosition({20, 20});
    EXPECT_EQ(quarters(), (std::vector{white, green, white, white}));
    // The doubled scale reaches the child too, which covers 60 to 140, so this point is its lower
    // right corner.
    EXPECT_THAT(child->toLocal({140, 60}), testing::Optional(IsAt(40, 0)));

    parent.add(std::make_unique<Sprite>("quarters.png"), 1)->setPosition({20, 20});
    // Added last, yet hidden under the sprite with z 1: z decides before the order of adding.
    parent.add(std::make_unique<Sprite>("white.png"), 0)->setPosition({20, 20});
    EXPECT_EQ(quarters(), (std::vector{red, green, blue, white}));

    parent.setVisible(false);
    EXPECT_THAT(quarters(), testing::Each(black));
    // A scale of zero cannot be undone, so no local point exists.
    parent.setScale(0);
    EXPECT_EQ(child->toLocal({100, 100}), std::nullopt);
}

TEST_F(Drawing, EdgesAreSmoothWithNoDarkFringe)
{
    Sprite& sprite = addCentred("half.png");
    sprite.setScale(8);
    // The centre lies on the edge between the white and clear halves, where smoothing gives a
    // middle grey.
    EXPECT_THAT(pixelAt(100, 100)[0], testing::AllOf(testing::Gt(64), testing::Lt(192)));

    // White behind a white edge must stay white throughout; any darker pixel would come from the
    // clear half's hidden black.
    sprite.add(std::make_unique<Sprite>("white.png"), -1)->setPosition({20, 20});
    EXPECT_THAT(pixels(), testing::Each(testing::Each(testing::Ge(253))));
}

TEST_F(Drawing, APaletteImageLooksJustLikeItsFullColourTwin)
{
    // A figure off centre in her frame, and an image of one colour: both are cut down before they are uploaded.
    for (const std::string file : {"exercise_10_red_5.png", "Back_bg.png"}) {
        // Without a palette the comparison would prove nothing, as both files would then be full
        // colour.
        ASSERT_TRUE(platform::decodeImageFile(folder.read(file))->format->palette);
        const platform::Surface original(IMG_Load((folder.path() / file).c_str()));
        const platform::Surface twin(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        IMG_SavePNG(twin.get(), (folder.path() / ("twin " + file)).c_str());

        Sprite& sprite = addCentred(file);
        sprite.setScale(0.25F);
        // Mirrored so that a figure cut down to the wrong offset lands visibly elsewhere.
        sprite.setFlippedX(true);
        const std::vector<Rgb> cut = pixels();
        sprite.setImage("twin " + file);
        const std::vector<Rgb> whole = pixels();
        sprite.removeFromParent();

        // At least 1000 pixels must show something, or two empty pictures would pass as alike.
        EXPECT_LT(std::ranges::count(whole, black), 200 * 200 - 1000) << file;
        const auto alike = [](const Rgb& a, const Rgb& b) {
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 12;
        };
        EXPECT_TRUE(std::ranges::equal(cut, whole, alike)) << file;
    }
}

TEST_F(Drawing, TheProgressBarCutsItsImage)
{
    auto& bar = addCentred<engine::ProgressBar>(Sprite("quarters.png"));
    bar.setChangeRate({1, 0});
    bar.setMidpoint({0, 0});
    EXPECT_THAT(quarters(), testing::Each(black));
    bar.setPercent(50);
    EXPECT_EQ(quarters(), (std::vector{red, black, blue, black}));
    // Just left of the cut and still red: the bar trims the image and does not squeeze it, which
    // would put green here.
    EXPECT_EQ(pixelAt(98, 110), red);

    bar.setChangeRate({0, 1});
    // A midpoint of 1 in y keeps the upper part, as 0 in x kept the left.
    bar.setMidpoint({0, 1});
    EXPECT_EQ(quarters(), (std::vector{red, green, black, black}));
}

TEST_F(Drawing, ALabelShowsItsTextInItsColourAndSize)
{
    auto& label = addCentred<engine::Label>("8", engine::Font{"20THBOLD_0.TTF", 45});
    label.setColour({0, 255, 0});
    // Counts pure green alone, so the blended pixels at the digit's edges are left out.
    const auto oneDigit = std::ranges::count(pixels(), green);
    EXPECT_GT(oneDigit, 100);
    label.setText("88");
    EXPECT_GT(std::ranges::count(pixels(), green), oneDigit * 3 / 2);

    const engine::Label large("88", {"20THBOLD_0.TTF", 90});
    // Never added to the stage: a label knows its size without being drawn. Whole-pixel rounding
    // explains the tolerance.
    EXPECT_NEAR(large.size().width, 2 * label.size().width, 2);
}

TEST_F(Drawing, ABurstIsOneBatchAndFadesOutByItself)
{
    for (const char* file : {"RightSel.plist", "finish.plist"}) {
        stage.layer()->add(engine::ParticleSystem::load(file))->setPosition({100, 100});
        stage.step(15);
        // Counts batches in the whole picture, so on the second round the first burst must have
        // nothing left to draw.
        EXPECT_EQ(engine::runner().picture().batches().size(), 1U) << file;
        EXPECT_LT(std::ranges::count(pixels(), black), 200 * 200 - 500) << file;

        // With the 15 steps above this makes 179 frames, just under three seconds.
        stage.step(164);
        stage.layer()->children().back()->setScale(0.01F); // Brings any straggler into view.
        EXPECT_TRUE(engine::runner().picture().quads().empty()) << file;
    }
}
