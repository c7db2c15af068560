/*
 * Checks bitmaps on their way through PNG and JPEG, at their borders and in resizing. The first
 * test depends on the process: it has to run before anything else there has loaded the picture
 * library.
 */
#include "engine/core/data.h"
#include "engine/graphics/bitmap.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace Engine {

TEST(Bitmap, LoadsThePictureLibraryOnlyForAPictureOfItsOwn) {
    // It and the decoders that it needs would take half a megabyte of every start, which reads only atlases.
    EXPECT_EQ(dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
    const Bitmap bitmap({2, 2}, Color::red);
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(bitmap.EncodePng()).pixels(), bitmap.pixels()));
    EXPECT_NE(dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(Bitmap, SurvivesPngExactlyAndJpegRoughly) {
    Bitmap bitmap({32, 32}, Color::blue);
    for (int y = 0; y < 16; ++y) std::ranges::fill(bitmap.row(y), Pixel{255, 0, 0, 255});
    bitmap.SetPixel(31, 31, Color::FromBytes(10, 20, 30, 40));

    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(bitmap.EncodePng()).pixels(), bitmap.pixels()));
    const Bitmap jpeg = Bitmap::Decode(bitmap.EncodeJpeg());
    EXPECT_NEAR(jpeg.GetPixel(4, 4).r, 1, 0.05);
    EXPECT_NEAR(jpeg.GetPixel(4, 28).b, 1, 0.05);
}

TEST(Bitmap, RefusesWhatIsNoPicture) {
    // Fifty bytes take in the PNG signature and header, 33 together, but not the whole picture.
    const std::string cutShort = Bitmap({64, 64}, Color::red).EncodePng().substr(0, 50);
    for (const std::string& bytes : {std::string(), std::string("P3 1 1 255 0 0 0"), cutShort})
        EXPECT_THROW(Bitmap::Decode(bytes), DataError);
}

TEST(Bitmap, IgnoresTheOutsideAndResizesWithoutDarkEdges) {
    Bitmap bitmap({2, 1});
    bitmap.SetPixel(0, 0, Color::white);
    bitmap.SetPixel(2, 0, Color::red);
    bitmap.SetPixel(0, -1, Color::red);
    EXPECT_EQ(bitmap.GetPixel(2, 0), Color::clear);
    // Its centre lies at 0.75 between the two pixels, so white weighs a quarter: alpha is 255 / 4,
    // rounded to 64, and the colour stays white because the clear pixel lends none.
    EXPECT_EQ(bitmap.Resized({4, 1}).row(0)[2], (Pixel{255, 255, 255, 64}));
}

}
