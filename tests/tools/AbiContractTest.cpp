// What the plug-in answers a host on the bare VST 2 ABI, with the opcode numbers hosts send:
// the names it gives, the tail, the MIDI channels and the soft bypass, program names that
// round-trip as UTF-8, and loads that ask the host to read the parameters again.
#include "AbiPlugin.h"
#include "product/ProductConstants.h"
#include "product/WebSettings.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{

constexpr double sampleRate = 48000.0;

class AbiContract : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        plugin = abihost::AbiPlugin::load (testpaths::plugin(), error);
        ASSERT_NE (plugin, nullptr) << error;
        plugin->start (sampleRate, 512);
    }

    // The chunk the plug-in gives: the bank (`program` false) or the current program.
    std::vector<char> chunk (bool program)
    {
        void* data = nullptr;
        const auto size = plugin->dispatch (effGetChunk, program ? 1 : 0, 0, &data);
        if (size <= 0 || data == nullptr)
            return {};
        return {static_cast<const char*> (data), static_cast<const char*> (data) + size};
    }

    std::unique_ptr<abihost::AbiPlugin> plugin;
};

TEST_F (AbiContract, NamesTheProductAndItsMakerAsTheLogoDoes)
{
    EXPECT_EQ (plugin->getText (effGetVendorString), qn::webSettings::makerSiteName);
    EXPECT_EQ (plugin->getText (effGetProductString), qn::productName().toStdString());
    EXPECT_EQ (plugin->getText (effGetEffectName), qn::productName().toStdString());
}

TEST_F (AbiContract, AnswersTheOpcodesHostsSendByTheirNumbers)
{
    // The numbers as hosts send them (VeSTige and the hosts built on it), not as any header
    // names them.
    struct Case
    {
        const char* name;
        int opcode;
        std::intptr_t answer;
    };
    const Case cases[] = {
        {"tail size: 15 s in samples", 52, static_cast<std::intptr_t> (15.0 * sampleRate)},
        {"MIDI input channels", 78, 16},
        {"MIDI output channels", 79, 0},
        // JUCE's wrapper answers 1 when the build says the editor wants the keyboard.
        {"keyboard wanted", 57, TW_PLUGIN_WANTS_KEYS},
    };
    for (const auto& c : cases)
        EXPECT_EQ (plugin->dispatch (c.opcode), c.answer) << c.name;
}

TEST_F (AbiContract, SoftBypassPassesTheInputThroughUntilItIsOff)
{
    constexpr int setBypass = 44;
    ASSERT_EQ (plugin->dispatch (effCanDo, 0, 0, const_cast<char*> ("bypass")), 1);

    std::vector<float> left (512), right (512), outLeft (512), outRight (512);
    const auto differsFromInput = [&]
    {
        for (int n = 0; n < 512; ++n)
            left[(size_t) n] = right[(size_t) n] = 0.5f * (float) ((n % 50) - 25) / 25.0f;
        float* inputs[] = {left.data(), right.data()};
        float* outputs[] = {outLeft.data(), outRight.data()};
        plugin->process (inputs, outputs, 512);
        for (int n = 0; n < 512; ++n)
            if (outLeft[(size_t) n] != left[(size_t) n] ||
                outRight[(size_t) n] != right[(size_t) n])
                return true;
        return false;
    };

    EXPECT_TRUE (differsFromInput());
    EXPECT_EQ (plugin->dispatch (setBypass, 0, 1), 1);
    EXPECT_FALSE (differsFromInput());
    EXPECT_FALSE (differsFromInput());
    plugin->dispatch (setBypass, 0, 0);
    EXPECT_TRUE (differsFromInput());
}

TEST_F (AbiContract, ProgramNamesRoundTripAsUtf8CutOnACharacterBoundary)
{
    const std::string euro = "\xe2\x82\xac";
    struct Case
    {
        std::string given;
        std::string stored;
    };
    const Case cases[] = {
        {"Caf\xc3\xa9 " + euro, "Caf\xc3\xa9 " + euro},
        {"abcdefghijklmnopqrstuvwxyzABCD", "abcdefghijklmnopqrstuvw"},
        {std::string (20, 'a') + euro, std::string (20, 'a') + euro},
        {std::string (21, 'a') + euro, std::string (21, 'a')},
        {std::string (22, 'a') + euro + "b", std::string (22, 'a')},
        // Bytes that are not UTF-8 are read one character per byte (Latin-1).
        {"Caf\xe9", "Caf\xc3\xa9"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.given);
        plugin->dispatch (effSetProgramName, 0, 0, const_cast<char*> (c.given.c_str()));

        // The plug-in writes the name and its zero into the host's 24 bytes and no further.
        char buffer[64];
        std::memset (buffer, 'x', sizeof (buffer));
        plugin->dispatch (effGetProgramName, 0, 0, buffer);
        const auto* end = static_cast<const char*> (std::memchr (buffer, 0, 24));
        ASSERT_NE (end, nullptr);
        EXPECT_EQ (std::string (static_cast<const char*> (buffer), end), c.stored);
        for (size_t i = 24; i < sizeof (buffer); ++i)
            ASSERT_EQ (buffer[i], 'x') << i;

        EXPECT_EQ (plugin->getText (effGetProgramNameIndexed, 0), c.stored);

        // The bank holds the same bytes: its version, the program's version, then the name.
        const auto bank = chunk (false);
        ASSERT_GE (bank.size(), 32u);
        EXPECT_EQ (std::string (bank.data() + 8, std::strlen (bank.data() + 8)), c.stored);
    }
}

TEST_F (AbiContract, LoadsAskTheHostToReadTheParametersAgainWithoutAutomation)
{
    constexpr int updateDisplay = 42;
    const auto bank = chunk (false);
    const auto program = chunk (true);
    ASSERT_FALSE (bank.empty());
    ASSERT_FALSE (program.empty());

    struct Load
    {
        const char* name;
        std::function<void()> run;
    };
    const Load loads[] = {
        {"bank chunk",
         [&]
         {
             auto copy = bank;
             plugin->dispatch (effSetChunk, 0, (std::intptr_t) copy.size(), copy.data());
         }},
        {"program chunk",
         [&]
         {
             auto copy = program;
             plugin->dispatch (effSetChunk, 1, (std::intptr_t) copy.size(), copy.data());
         }},
        {"program 0", [&] { plugin->dispatch (effSetProgram, 0, 0); }},
    };
    for (const auto& load : loads)
    {
        SCOPED_TRACE (load.name);
        plugin->record().clear();
        load.run();
        // JUCE's message thread sends the refresh soon after the load.
        for (int wait = 0; wait < 200 && plugin->record().count (updateDisplay) == 0; ++wait)
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        EXPECT_EQ (plugin->record().count (updateDisplay), 1);
        EXPECT_EQ (plugin->record().count (audioMasterAutomate), 0);
    }

    // A chunk the plug-in refuses changes nothing, and the host is not asked.
    plugin->record().clear();
    auto newer = bank;
    newer[0] = 1;
    plugin->dispatch (effSetChunk, 0, (std::intptr_t) newer.size(), newer.data());
    std::this_thread::sleep_for (std::chrono::milliseconds (200));
    EXPECT_EQ (plugin->record().count (updateDisplay), 0);
}

} // namespace
