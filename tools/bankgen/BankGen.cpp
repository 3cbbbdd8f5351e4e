// bankgen: writes the default bank file (a VST 2 opaque-chunk bank) from its source table.
//
//     bankgen TABLE OUTPUT
//
// The table (tools/bankgen/defaultBank.txt) names program 0, gives parameters 0 to 23 and
// lists the points of the 16 waves; everything it leaves out is 0. The chunk is the bank image
// in the document's little-endian layout; the file's header is big-endian.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// 24 named parameters plus 3 values for each of 40 slots in 16 waves: 24 + 3 * 40 * 16 = 1944. The
// layout in wavePointIndex fills exactly this range.
constexpr int numParameters = 1944;
constexpr int numNamedParameters = 24;
constexpr int numWaves = 16;
constexpr int numSlots = 40;
constexpr int nameSize = 24;
// A leading version word, the name field and one 4-byte float per parameter: 4 + 24 + 7776 = 7804
// bytes. The bank adds its own version word, which gives 7808.
constexpr int programSize = 4 + nameSize + 4 * numParameters;
constexpr int bankSize = 4 + programSize;
constexpr int headerSize = 160;

// The parameter index of a wave point's X; Y and Type follow it.
int wavePointIndex (int wave, int slot)
{
    // Slots 0 to 19 of all waves come first, then slots 20 to 39 in a second block of 16 * 20 * 3
    // = 960 values. Wave 0, slot 20 is at 24 + 960 = 984; wave 15, slot 39 is at 24 + 960 + 3 *
    // 319 = 1941, so its Type takes the last index, 1943.
    return numNamedParameters + 960 * (slot / 20) + 3 * (20 * wave + slot % 20);
}

struct Program
{
    std::string name;
    std::vector<float> params = std::vector<float> (numParameters, 0.0f);
    // Kept apart from params because 0 is a legal value and can't mark a parameter as unset.
    std::vector<bool> given = std::vector<bool> (numParameters, false);
};

// The exception ends the run: main prints its message and returns 1.
[[noreturn]] void fail (int line, const std::string& message)
{
    throw std::runtime_error ("line " + std::to_string (line) + ": " + message);
}

long parseInteger (const std::string& word, long low, long high, int line, const char* what)
{
    // strtol sets errno on overflow but doesn't clear it on success, so an old error would
    // otherwise reject a good word.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol (word.c_str(), &end, 10);
    // An empty word needs its own test, since there end already points at the terminating zero.
    // Trailing characters, as in "12x", leave end on the first of them.
    if (word.empty() || *end != 0 || errno != 0 || value < low || value > high)
        fail (line, std::string (what) + " '" + word + "' is not an integer from " +
                        std::to_string (low) + " to " + std::to_string (high));
    return value;
}

// A decimal or a fraction A/B, as the float nearest to its value.
float parseValue (const std::string& word, int line)
{
    const auto slash = word.find ('/');
    auto decimal = [&] (const std::string& text)
    {
        errno = 0;
        char* end = nullptr;
        const float value = std::strtof (text.c_str(), &end);
        // strtof accepts "inf" and "nan" without an error, hence the isfinite test. The message
        // quotes the whole word from the table.
        if (text.empty() || *end != 0 || errno != 0 || !std::isfinite (value))
            fail (line, "'" + word + "' is not a number");
        return value;
    };
    float value = 0.0f;
    if (slash == std::string::npos)
        value = decimal (word);
    else
    {
        // Both parts are small integers, exact as floats, so one float division rounds the
        // quotient to the nearest float.
        const auto numerator = parseInteger (word.substr (0, slash), 0, 1 << 24, line, "numerator");
        // Starting the range at 1 rules out a division by zero.
        const auto denominator =
            parseInteger (word.substr (slash + 1), 1, 1 << 24, line, "denominator");
        value = float (numerator) / float (denominator);
    }
    // Applies to both forms: 3/2 parses without trouble but gives 1.5 and is rejected here.
    if (value < 0.0f || value > 1.0f)
        fail (line, "'" + word + "' is outside 0 to 1");
    return value;
}

void setOnce (Program& program, int index, float value, int line)
{
    // The index must already be within 0 to 1943. A duplicate is reported on the later of its two
    // lines, even when both values agree.
    if (program.given[size_t (index)])
        fail (line, "parameter " + std::to_string (index) + " is given twice");
    program.given[size_t (index)] = true;
    program.params[size_t (index)] = value;
}

Program readTable (std::istream& in)
{
    Program program;
    bool named = false;
    std::string text;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // table.
    for (int line = 1; std::getline (in, text); ++line)
    {
        // The cut comes before any parsing, so a name can't contain '#'.
        if (const auto hash = text.find ('#'); hash != std::string::npos)
            text.erase (hash);
        std::istringstream words (text);
        std::string keyword;
        if (!(words >> keyword))
            continue;

        std::vector<std::string> args;
        for (std::string word; words >> word;)
            args.push_back (word);

        if (keyword == "name")
        {
            // The name is cut from the raw text, not from args, so that its inner spaces survive.
            // For "name Init" start is 5 and end is 8, which gives 4 characters; a line with the
            // keyword alone gives an empty name and fails below.
            const auto start = text.find_first_not_of (" \t", text.find ("name") + 4);
            const auto end = text.find_last_not_of (" \t\r");
            program.name = start == std::string::npos ? "" : text.substr (start, end - start + 1);
            // At most 23 bytes, so that the 24-byte field in the bank keeps at least one
            // terminating zero.
            if (named || program.name.empty() || program.name.size() >= nameSize)
                fail (line, "the name must be given once, with 1 to 23 bytes");
            named = true;
        }
        else if (keyword == "param")
        {
            if (args.size() != 2)
                fail (line, "param takes an index and a value");
            const auto index =
                int (parseInteger (args[0], 0, numNamedParameters - 1, line, "index"));
            setOnce (program, index, parseValue (args[1], line), line);
        }
        else if (keyword == "point")
        {
            if (args.size() != 5)
                fail (line, "point takes a wave, a slot, an X step, a level and a type");
            // Waves are numbered from 1 in the table and from 0 in the index arithmetic; slots
            // start at 0 in both.
            const auto wave = int (parseInteger (args[0], 1, numWaves, line, "wave")) - 1;
            const auto slot = int (parseInteger (args[1], 0, numSlots - 1, line, "slot"));
            const auto x = parseInteger (args[2], 0, 8191, line, "X step");
            const auto y = parseValue (args[3], line);
            const auto type = parseInteger (args[4], 1, 3, line, "type");
            const auto index = wavePointIndex (wave, slot);
            // A step is stored as step / steps, except that the last step is exactly 1.0.
            setOnce (program, index, x == 8191 ? 1.0f : float (x) / 8192.0f, line);
            setOnce (program, index + 1, y, line);
            // The same rule with four steps: types 1, 2 and 3 become 0.25, 0.5 and 1.0. Type 0
            // can't be written in the table; it is what a slot without a point line keeps.
            setOnce (program, index + 2, type == 3 ? 1.0f : float (type) / 4.0f, line);
        }
        else
            fail (line, "unknown keyword '" + keyword + "'");
    }
    if (!named)
        throw std::runtime_error ("the table names no program");
    // Just the named parameters are mandatory; wave points may be left out and stay 0.
    for (int i = 0; i < numNamedParameters; ++i)
        if (!program.given[size_t (i)])
            throw std::runtime_error ("parameter " + std::to_string (i) + " is missing");
    return program;
}

void putBigEndian (std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back (std::uint8_t (value >> shift));
}

void putLittleEndian (std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift <= 24; shift += 8)
        out.push_back (std::uint8_t (value >> shift));
}

// The array reference accepts just literals of four characters plus the terminator, which isn't
// written.
void putTag (std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    out.insert (out.end(), tag, tag + 4);
}

std::vector<std::uint8_t> bankFile (const Program& program)
{
    std::vector<std::uint8_t> out;
    putTag (out, "CcnK");
    // The size field leaves out the tag and itself: 160 + 7808 - 8 = 7960.
    putBigEndian (out, headerSize + bankSize - 8);
    putTag (out, "FBCh");
    putBigEndian (out, 1);     // format version
    putTag (out, "ZRVM");      // plug-in id
    putBigEndian (out, 65536); // plug-in version
    putBigEndian (out, numParameters);
    out.resize (out.size() + 128); // reserved
    putBigEndian (out, bankSize);

    putLittleEndian (out, 0); // bank version
    putLittleEndian (out, 0); // program version
    const auto nameStart = out.size();
    out.insert (out.end(), program.name.begin(), program.name.end());
    // Pads the name with zeros to its fixed 24 bytes, so the parameters start at the same offset
    // whatever its length.
    out.resize (nameStart + nameSize);
    for (const auto value : program.params)
    {
        std::uint32_t bits;
        // Copies the float's bit pattern without converting the value: 1.0 is 0x3f800000 and is
        // written as 00 00 80 3f.
        std::memcpy (&bits, &value, sizeof (bits));
        putLittleEndian (out, bits);
    }
    // Ties the fields written above to the size constants; changing one without the other ends
    // here, before a file is written.
    if (out.size() != size_t (headerSize + bankSize))
        throw std::logic_error ("the bank file has the wrong size");
    return out;
}

} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: bankgen TABLE OUTPUT\n";
        return 2;
    }
    try
    {
        std::ifstream table (argv[1]);
        if (!table)
            throw std::runtime_error ("cannot read the table");
        // The whole image is built before the output is opened, so an error in the table leaves an
        // existing output file untouched.
        const auto bytes = bankFile (readTable (table));
        std::ofstream out (argv[2], std::ios::binary | std::ios::trunc);
        out.write (reinterpret_cast<const char*> (bytes.data()), std::streamsize (bytes.size()));
        // Closing flushes the buffer, so the test below also sees errors that show up in the last
        // write. A failed open is caught there as well.
        out.close();
        if (!out)
            throw std::runtime_error (std::string ("cannot write ") + argv[2]);
    }
    catch (const std::exception& e)
    {
        std::cerr << "bankgen: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
