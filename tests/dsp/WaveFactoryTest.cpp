// The 16 factory waves of the default bank through the cubic renderer: every curve sample
// written, and golden checksums of the curve, the mip chain and the cubic table.
#include "dsp/WaveCubic.h"
#include "engine/Document.h"
#include "product/ParameterIndices.h"
#include "support/ChunkLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{

using qn::Document;
using qn::Wave;
using qn::WaveArithmetic;
using qn::waveCount;
using qn::WaveCubic;
using qn::wavePointSlots;

// FNV-1a over the bit patterns of the values.
uint64_t checksum (const float* values, int count)
{
    // The hash starts at the FNV offset basis, so a count of 0 returns that constant.
    uint64_t hash = 14695981039346656037ull;
    for (int k = 0; k < count; ++k)
    {
        // Copying the bits instead of comparing values makes the checksum exact: 0.0f and -0.0f
        // compare equal but hash differently.
        uint32_t bits;
        std::memcpy (&bits, values + k, sizeof bits);
        // Bytes go in lowest first by shifting, so the result does not depend on the byte order of
        // the machine.
        for (int byte = 0; byte < 4; ++byte)
        {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// Sets the wave's point ports from program 0 of the default bank, as a program load does.
void loadFactoryPoints (const Document& document, int wave, qn::WaveRecord& record)
{
    // The three parameters of a slot lie side by side: X at x, Y at x + 1, type at x + 2. X and
    // type are stepped ports, so the stored float is first turned into a step with the port's own
    // stepFor; Y takes the float as it is.
    for (int slot = 0; slot < wavePointSlots; ++slot)
    {
        const int x = qn::wavePointIndex (wave, slot);
        auto& point = record.points[slot];
        point.x.setStep (point.x.stepFor (document.getParameter (0, x)));
        point.y.setValue (document.getParameter (0, x + 1));
        point.type.setStep (point.type.stepFor (document.getParameter (0, x + 2)));
    }
}

// The member order matters, since the table below and the measured values are both filled by
// position. It is also the order of rendering: the mip chain comes from the curve and the cubic
// table from the mip chain.
struct Golden
{
    uint64_t curve, mipChain, cubicTable;
};

// Checksums of the rendered tables of waves 1..16. Any change to the arithmetic of the
// curve or the tables shows here.
const Golden goldens[waveCount] = {
    {0xab828d96296d8bd7ull, 0x7a855d48bbe93e38ull, 0xbe79c7c405e91451ull},
    {0x90ea73896ba84742ull, 0xd99062ee0c4d145eull, 0x1ec08800f4b76831ull},
    {0x2dab651ad243033cull, 0xffa15a22678c9e9eull, 0x233f68c9db80fcebull},
    {0x76a6508bd84bc26dull, 0x03ba36e1a804ec3eull, 0xc2eaaffbbc7b1293ull},
    {0x2657d18525f55482ull, 0xf30812a53ea8c1ddull, 0xf28612531437d0bfull},
    {0xaea2d88132839f00ull, 0x81f70bc9b8444c1bull, 0x735488adc391c393ull},
    {0xda5588ebd6a83d80ull, 0xf8de79943235f435ull, 0x50ba036196c7c678ull},
    {0xd0213d9a201bdcc2ull, 0xca075e203ea0885eull, 0xd6137176e3387f68ull},
    {0xa84d6329a6edae31ull, 0xfe851b1f1e83aa46ull, 0x14567ecf818d9b43ull},
    {0x8b82d532f92d561bull, 0x85ad6a9109cad319ull, 0xcbf871618c86d06full},
    {0x11e33509cca93cfcull, 0xa0ce7fc5e2ded617ull, 0xc66b2bd87e09b6d0ull},
    {0x2996890cb027fb6full, 0xd0ad6f2375f172c4ull, 0xa91facd2d51a878cull},
    {0x9f9bdfd370824be7ull, 0x0ca5b17dad170497ull, 0x8f68bec940fa82ffull},
    {0x0acc18d3b1569aacull, 0x406f8ca651b7d792ull, 0x38a8a45d277f66aaull},
    {0x79a985500bdda0adull, 0xad2bae1860b45e5cull, 0x675e75ab8e9e986aull},
    {0x52b6c2a7e00c2e83ull, 0x691e2ce93a240285ull, 0x56b264c947aaa2b1ull}};

TEST (WaveFactory, EveryFactoryWaveRendersCompletelyAndAsBefore)
{
    // One arena holds the records of all 16 waves but a single cubic table, which each pass of the
    // loop overwrites. Its checksum must therefore be taken before the next wave is rendered.
    const auto root = std::make_unique<qn::AudioNode> (nullptr);
    const auto document = std::make_unique<Document>();
    // Without the bank every comparison below would fail for the wrong reason, so the test stops
    // here.
    ASSERT_TRUE (testsupport::loadDefaultBank (*document));

    for (int wave = 0; wave < waveCount; ++wave)
    {
        SCOPED_TRACE ("wave " + std::to_string (wave + 1));
        auto& record = root->ports->waves[wave];
        loadFactoryPoints (*document, wave, record);
        // Spot checks of the loaded points separate a loading mistake from a rendering mistake.
        // Wave index 10 is wave 11, as the indices count from 0.
        if (wave == 10)
        {
            // Wave 11, slot 2 of the bank: X step 8191 (stored as 1.0), bottom, type 3.
            EXPECT_EQ (record.points[2].x.getStep(), 8191);
            EXPECT_EQ (record.points[2].y.getValue(), 0.0f);
            EXPECT_EQ (record.points[2].type.getStep(), 3);
            EXPECT_EQ (record.points[3].x.getStep(), 1536);
            EXPECT_EQ (record.points[5].type.getStep(), 0);
        }
        // NaN marks samples that have not been written. A sample the renderer skipped would stay
        // NaN and could not pass the checks below.
        std::fill (record.curve.data, record.curve.data + WaveArithmetic::curveSize, NAN);

        // The second argument selects a wrapping curve, which needs no end-level port, hence the
        // null. A new renderer starts dirty, so no markDirty is needed for the points loaded
        // above.
        WaveCubic renderer (root.get(), true, &record, nullptr);
        auto& cubicTable = root->ports->cubicTable;
        // The table has to be attached before renderNow, since the renderer fills only a table it
        // has been given.
        renderer.setCubicTable (&cubicTable);
        renderer.renderNow();
        ASSERT_GE (renderer.getPointCount(), 4);
        EXPECT_TRUE (record.curve.perSample);

        int unwritten = 0;
        for (float v : record.curve.data)
        {
            unwritten += std::isnan (v) ? 1 : 0;
            ASSERT_LE (std::fabs (v), 1.0f + 1.0e-6f);
        }
        EXPECT_EQ (unwritten, 0);

        // The cubic table keeps 32 floats for each mip chain sample, and the first of them is the
        // sample itself. Sample 100 of level 0, for example, stands at 3200.
        for (int level = 0; level < WaveArithmetic::levelCount; ++level)
            for (int j = 0; j < WaveArithmetic::levelSize (level); ++j)
                ASSERT_EQ (cubicTable.data[32 * (WaveArithmetic::levelOffset (level) + j)],
                           record.mipChain.data[WaveArithmetic::levelOffset (level) + j]);

        const Golden actual{checksum (record.curve.data, WaveArithmetic::curveSize),
                            checksum (record.mipChain.data, WaveArithmetic::mipChainSize),
                            checksum (cubicTable.data, WaveArithmetic::cubicTableSize)};
        // The three are compared separately so that a failure shows where the change began: a
        // mismatch of the cubic table alone leaves the curve and the mip chain ruled out.
        EXPECT_EQ (actual.curve, goldens[wave].curve);
        EXPECT_EQ (actual.mipChain, goldens[wave].mipChain);
        EXPECT_EQ (actual.cubicTable, goldens[wave].cubicTable);
    }
}

} // namespace
