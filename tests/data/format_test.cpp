// The two formats of a data set, as one table: every record type round-trips in each, the
// fields sit at their offsets, the mark of a wide CONTROL.DAT tells the formats apart, a set
// that is neither well-formed classic nor wide is refused with a message that says why, and
// the record operations read and write sets of either format.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/recordfile.h"
#include "data/recordimage.h"
#include "data/records.h"
#include "tests/data/testfiles.h"

namespace gs {
namespace {

using testing::patternBytes;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Holds both data set formats to the same checks, by loops over this pair or through the parameter
// of FormatSetTest. The first tests work on bytes in memory: patterns decoded and encoded again,
// numbers at the limits, fields put at known offsets, and the mark that begins a wide control
// record. The later ones have writeSmallSet write a whole set into a temporary folder, then read
// it, change a record or damage one file and compare the exact refusal. A set must be written in
// full before it is damaged, since the expected messages are computed from its record counts.
constexpr DataSetFormat formats[] = {DataSetFormat::classic, DataSetFormat::wide};

// The words are more than labels: the expected refusals contain them ("records of the wide
// format"), one damage row picks its record count by them, and they end the names of the
// parameterised tests.
const char* nameOf(DataSetFormat format) {
    return format == DataSetFormat::wide ? "wide" : "classic";
}

// Stored bytes of a record type in a format: decoded and encoded again, and the bytes that
// came back.
template <class Record>
std::vector<uint8_t> roundTrip(const std::vector<uint8_t>& bytes, DataSetFormat format) {
    Record record;
    // decodeRecord is given a length and no format, so the length is what selects the layout.
    // EXPECT is used because the ASSERT macros return without a value, which a function that
    // returns bytes cannot do.
    EXPECT_TRUE(decodeRecord(bytes.data(), recordLength<Record>(format), record));
    return encodeRecord(record, format);
}

// Patterned bytes of a record type's length; a wide control record starts with its mark.
template <class Record>
std::vector<uint8_t> storedPattern(DataSetFormat format, uint32_t seed) {
    std::vector<uint8_t> bytes = patternBytes(recordLength<Record>(format), seed);
    // Encoding a wide control record writes the signature and version itself, so patterned bytes
    // in their place would not come back equal. The condition is an ordinary if, compiled for all
    // the record types; that works because the body touches nothing but the bytes.
    if (std::is_same_v<Record, ControlRecord> && format == DataSetFormat::wide) {
        std::copy(wideSignature.begin(), wideSignature.end(), bytes.begin());
        // The version is a two-byte number, low byte first, right after the signature; the next
        // line is its high byte.
        bytes[wideSignatureLength] = static_cast<uint8_t>(wideFormatVersion);
        bytes[wideSignatureLength + 1] = 0;
    }
    return bytes;
}

TEST(FormatTest, EveryRecordTypeRoundTripsByteForByteInBothFormats) {
    for (DataSetFormat format : formats) {
        // Twenty seeds give the fields varied contents. The comparison is between stored bytes,
        // not between records, so bytes that no named field covers must survive as well.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            const auto control = storedPattern<ControlRecord>(format, seed);
            EXPECT_EQ(roundTrip<ControlRecord>(control, format), control) << nameOf(format);
            const auto sort = storedPattern<SortIndexRecord>(format, seed);
            EXPECT_EQ(roundTrip<SortIndexRecord>(sort, format), sort) << nameOf(format);
            const auto initial = storedPattern<InitialIndexRecord>(format, seed);
            EXPECT_EQ(roundTrip<InitialIndexRecord>(initial, format), initial) << nameOf(format);
            const auto header = storedPattern<PlayerHeader>(format, seed);
            EXPECT_EQ(roundTrip<PlayerHeader>(header, format), header) << nameOf(format);
            const auto season = storedPattern<SeasonRecord>(format, seed);
            EXPECT_EQ(roundTrip<SeasonRecord>(season, format), season) << nameOf(format);
        }
    }
}

// Records whose numbers, positions and counts need 32 bits: the wide format keeps them, the
// classic one cannot, and says so.
TEST(FormatTest, NumbersBeyond16BitsTravelOnlyInTheWideFormat) {
    PlayerHeader header;
    header.idNumber = 20790;
    header.lastName = "Pujols";
    header.firstYear = 2001;
    header.lastYear = 2022;
    // 119000 is too large for the classic format's signed 16 bits, and INT32_MAX is the largest
    // value the wide format's four bytes can hold. The other numbers of this header fit in either.
    header.batRecord = 119000;
    header.pitRecord = INT32_MAX;
    header.editFlag = "Y";
    // The sixth number, the player count, is the one beyond 16 bits here.
    ControlRecord control{2024, 1, 1876, 20790, 10701, 2147483647, 7, 8};
    // One value lies above 32767 and one below -32768, so both ends of the classic range are
    // passed.
    SortIndexRecord sort{70000, 1, 2, 3, -40000, 5, 6, 7};
    InitialIndexRecord initials;
    // The entries run from 40000 to 65000. They would fit an unsigned 16-bit number, so refusing
    // them shows that the classic format's numbers are signed.
    for (int k = 0; k < 26; ++k)
        initials.entry[k] = 40000 + 1000 * k;

    // Encodes a record and decodes it again, for any record type. std::decay_t removes the const
    // and the reference that decltype gives for the parameter, so back is a fresh record that can
    // be written.
    const auto again = [](const auto& record, DataSetFormat format) {
        std::decay_t<decltype(record)> back;
        const std::vector<uint8_t> bytes = encodeRecord(record, format);
        decodeRecord(bytes.data(), static_cast<int>(bytes.size()), back);
        return back;
    };
    EXPECT_EQ(again(header, DataSetFormat::wide), header);
    EXPECT_EQ(again(control, DataSetFormat::wide), control);
    EXPECT_EQ(again(sort, DataSetFormat::wide), sort);
    EXPECT_EQ(again(initials, DataSetFormat::wide), initials);
    EXPECT_FALSE(fitsClassic(header));
    EXPECT_FALSE(fitsClassic(control));
    EXPECT_FALSE(fitsClassic(sort));
    EXPECT_FALSE(fitsClassic(initials));

    // The two limits of the signed 16-bit range still fit. With them in place nothing in the
    // header exceeds it, and the same record now goes through the classic format unchanged.
    header.batRecord = 32767;
    header.pitRecord = -32768;
    EXPECT_TRUE(fitsClassic(header));
    EXPECT_EQ(again(header, DataSetFormat::classic), header);
}

// Puts a little-endian integer of width bytes at offset.
void put(std::vector<uint8_t>& bytes, int offset, int64_t value, int width = 2) {
    // The value is made unsigned before the shift so that a negative number gives its two's
    // complement bytes: -2 in two bytes is fe ff, and -100000 in four is 60 79 fe ff.
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff);
}

// Writes the characters alone, with no end mark and no padding. The caller fills the buffer with
// spaces first, which leaves a short text padded as the format stores it.
void putText(std::vector<uint8_t>& bytes, int offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[offset + i] = static_cast<uint8_t>(text[i]);
}

// The wide header: the classic fields in the same order, idNumber, batRecord and pitRecord 4
// bytes wide, so every field after idNumber sits 2 bytes later, pitRecord 4 and the last two
// 6; the classic layout is the same with 2-byte numbers.
TEST(FormatTest, HeaderFieldsSitAtTheirOffsetsInEachFormat) {
    for (DataSetFormat format : formats) {
        const bool wide = format == DataSetFormat::wide;
        const int s = wide ? 2 : 0;  // the shift after idNumber
        const int w = wide ? 4 : 2;  // the width of a record number
        // Bytes that no line below sets stay spaces, and the encode at the end must give them back
        // too.
        std::vector<uint8_t> b(recordLength<PlayerHeader>(format), ' ');
        put(b, 0, wide ? 70001 : 1234, w);
        putText(b, 2 + s, "Babe");
        putText(b, 12 + s, "Ruth");
        putText(b, 26 + s, "George Herman");
        // Two fields of one character side by side: the first letter is bats, the second throws.
        putText(b, 46 + s, "LL");
        put(b, 48 + s, 9);
        put(b, 52 + s, 2);
        put(b, 56 + s, 1895);
        put(b, 64 + s, 1914);
        put(b, 66 + s, 1935);
        putText(b, 68 + s, "Y");
        // The two record numbers follow one another, so pitRecord starts at 69 + 2 = 71 in the
        // classic layout and at 71 + 4 = 75 in the wide one. The edit flag comes after it at 73 or
        // 79, and the spare byte at 74 or 80 ends the records of 75 and 81 bytes.
        put(b, 69 + s, wide ? 100000 : 30001, w);
        put(b, 69 + s + w, wide ? -100000 : -2, w);
        putText(b, headerEditFlagOffset(format), "N");
        // A byte that is not ASCII text, to show that the spare byte is carried through as it is.
        putText(b, headerEditFlagOffset(format) + 1, "\xfe");
        EXPECT_EQ(headerEditFlagOffset(format), 69 + s + 2 * w) << nameOf(format);

        PlayerHeader h;
        ASSERT_TRUE(decodeRecord(b.data(), static_cast<int>(b.size()), h));
        EXPECT_EQ(h.idNumber, wide ? 70001 : 1234);
        EXPECT_EQ(h.firstName.trimmed(), "Babe");
        EXPECT_EQ(h.lastName.trimmed(), "Ruth");
        EXPECT_EQ(h.realName.trimmed(), "George Herman");
        EXPECT_EQ(h.throws.full(), "L");
        EXPECT_EQ(h.primaryPosition, 9);
        EXPECT_EQ(h.birthYear, 1895);
        EXPECT_EQ(h.lastYear, 1935);
        EXPECT_EQ(h.hallOfFame.full(), "Y");
        EXPECT_EQ(h.batRecord, wide ? 100000 : 30001);
        EXPECT_EQ(h.pitRecord, wide ? -100000 : -2);
        EXPECT_EQ(h.editFlag.full(), "N");
        EXPECT_EQ(h.headerSpare.full(), "\xfe");
        EXPECT_EQ(encodeRecord(h, format), b) << nameOf(format);

        // The scans' in-place view reads the same fields.
        const HeaderView view{b.data(), format};
        EXPECT_EQ(view.idNumber(), h.idNumber);
        // The view gives names with their padding, so they are compared with full() and not with
        // trimmed().
        EXPECT_EQ(view.firstName(), h.firstName.full());
        EXPECT_EQ(view.lastName(), h.lastName.full());
        EXPECT_EQ(view.bats(), 'L');
        EXPECT_EQ(view.primaryPosition(), 9);
        EXPECT_EQ(view.birthMonth(), 2);
        EXPECT_EQ(view.birthYear(), 1895);
        EXPECT_EQ(view.firstYear(), 1914);
        EXPECT_EQ(view.lastYear(), 1935);
        EXPECT_EQ(view.batRecord(), h.batRecord);
        EXPECT_EQ(view.pitRecord(), h.pitRecord);
    }
}

TEST(FormatTest, ControlFieldsSitAtTheirOffsetsInEachFormat) {
    // The player count of 80000 needs the four-byte fields, and the -7 shows a negative number in
    // one of the words that stay two bytes wide.
    const ControlRecord c{2024, 1, 1876, 70000, 10701, 80000, -7, 8};
    const std::vector<uint8_t> wide = encodeRecord(c, DataSetFormat::wide);
    ASSERT_EQ(wide.size(), 32u);
    std::vector<uint8_t> expected(32, 0);
    std::copy(wideSignature.begin(), wideSignature.end(), expected.begin());
    // The version follows the eight bytes of the signature. Three two-byte numbers come next, then
    // the three counts of four bytes at 16, 20 and 24, then two more two-byte numbers: 10 + 6 + 12
    // + 4 makes the 32 bytes.
    put(expected, 8, 1);
    put(expected, 10, 2024);
    put(expected, 12, 1);
    put(expected, 14, 1876);
    put(expected, 16, 70000, 4);
    put(expected, 20, 10701, 4);
    put(expected, 24, 80000, 4);
    put(expected, 28, -7);
    put(expected, 30, 8);
    EXPECT_EQ(wide, expected);
    // Read as a classic record, the mark's first word is a last season of -1.
    EXPECT_EQ(decodeControl(wide.data()).lastYear, -1);

    const ControlRecord small{1991, 0, 1960, 4921, 2361, 4921, 0, 0};
    // Low byte first: c7 07 is 1991, a8 07 is 1960, 39 13 is 4921 and 39 09 is 2361. The bytes are
    // spelled out so that the classic layout is held to fixed data and not to another run of the
    // encoder.
    const std::vector<uint8_t> classic = encodeRecord(small, DataSetFormat::classic);
    EXPECT_EQ(classic, (std::vector<uint8_t>{0xc7, 0x07, 0, 0, 0xa8, 0x07, 0x39, 0x13, 0x39, 0x09,
                                             0x39, 0x13, 0, 0, 0, 0}));
}

// CONTROL.DAT's first bytes and size against the mark they carry.
TEST(FormatTest, TheWideMarkTellsTheFormatsApart) {
    // The counts all fit 16 bits, so the same record can be stored in both formats and the cases
    // differ in their layout alone.
    const ControlRecord c{2024, 1, 1876, 20790, 10701, 20790, 0, 0};
    const std::vector<uint8_t> wide = encodeRecord(c, DataSetFormat::wide);
    const std::vector<uint8_t> classic = encodeRecord(c, DataSetFormat::classic);
    std::vector<uint8_t> version2 = wide;
    version2[8] = 2;
    // Two classic records are as long as one wide record, so this case proves that the size alone
    // does not make a file wide.
    std::vector<uint8_t> classicTwice = classic;
    classicTwice.insert(classicTwice.end(), classic.begin(), classic.end());
    // Bytes without the whole signature count as classic whatever their length, even three bytes
    // that begin like it. Once the signature is there, a wrong length or another version is an
    // error and never falls back to classic. An empty problem means that there is nothing to
    // report.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        ControlMark mark;
        const char* problem;
    } cases[] = {
        {"a classic record", classic, ControlMark::classic, ""},
        {"two classic records (32 bytes, no mark)", classicTwice, ControlMark::classic, ""},
        {"shorter than the mark", {0xff, 0xff, 'G'}, ControlMark::classic, ""},
        {"a wide record", wide, ControlMark::wide, ""},
        {"the mark on 16 bytes", std::vector<uint8_t>(wide.begin(), wide.begin() + 16),
         ControlMark::wideDamaged,
         "CONTROL.DAT begins with the wide signature but is 16 bytes long, not 32"},
        {"the mark on 33 bytes",
         [&] {
             // The lambda is called on the spot, because a row's initialiser needs an expression
             // for a copy with one more byte.
             auto longer = wide;
             longer.push_back(0);
             return longer;
         }(),
         ControlMark::wideDamaged,
         "CONTROL.DAT begins with the wide signature but is 33 bytes long, not 32"},
        {"a later version", version2, ControlMark::wideVersion,
         "CONTROL.DAT is of wide format version 2; only version 1 can be read"},
    };
    for (const auto& c : cases) {
        const auto size = static_cast<long long>(c.bytes.size());
        EXPECT_EQ(wideControlMark(c.bytes.data(), size), c.mark) << c.what;
        EXPECT_EQ(wideControlProblem(c.mark, c.bytes.data(), size), c.problem) << c.what;

        // The same bytes are now judged through a file. dataSetFormat must fail exactly for the
        // two marks that cannot be read, and format, which starts as classic, must not be left as
        // wide by a failure.
        TempDir dir;
        writeBytes(dir.file(controlFileName), c.bytes);
        DataSetFormat format = DataSetFormat::classic;
        const bool readable = c.mark == ControlMark::classic || c.mark == ControlMark::wide;
        EXPECT_EQ(dataSetFormat(dir.slash(), format), readable) << c.what;
        EXPECT_EQ(format,
                  c.mark == ControlMark::wide ? DataSetFormat::wide : DataSetFormat::classic)
            << c.what;
    }
    TempDir none;
    // Starting from wide shows that a missing file makes the function set classic, and not just
    // leave the variable alone.
    DataSetFormat format = DataSetFormat::wide;
    EXPECT_TRUE(dataSetFormat(none.slash(), format));  // no CONTROL.DAT: read as classic
    EXPECT_EQ(format, DataSetFormat::classic);
}

TEST(FormatTest, AReplacedControlFileIsSeenAtOnce) {
    TempDir dir;
    const ControlRecord c{2024, 1, 1876, 1, 1, 1, 0, 0};
    writeBytes(dir.file(controlFileName), encodeRecord(c, DataSetFormat::classic));
    DataSetFormat format;
    ASSERT_TRUE(dataSetFormat(dir.slash(), format));
    EXPECT_EQ(format, DataSetFormat::classic);
    // The file is replaced under the same path between two calls, so an answer remembered from the
    // first call would still say classic and fail below.
    ASSERT_TRUE(createRecordFile(dir.file(controlFileName), std::vector<ControlRecord>{c},
                                 DataSetFormat::wide));
    ASSERT_TRUE(dataSetFormat(dir.slash(), format));
    EXPECT_EQ(format, DataSetFormat::wide);
}

// A small data set in a format: three players, the first two with seasons at the end of
// the season files (beyond record 32767 in the wide set), the third with none.
struct SmallSet {
    DataSetFormat format = DataSetFormat::classic;
    // The number of records in the batter file and, equally, in the pitcher file.
    int seasons = 0;
    ControlRecord control;
    std::vector<PlayerHeader> headers;
    std::vector<SortIndexRecord> sort;
};

SmallSet writeSmallSet(const std::string& path, DataSetFormat format) {
    SmallSet set;
    set.format = format;
    const bool wide = format == DataSetFormat::wide;
    set.seasons = wide ? 40000 : 300;
    for (int i = 1; i <= 3; ++i) {
        PlayerHeader h;
        // The identifiers of the wide set start at 100001, beyond what the classic format can
        // store.
        h.idNumber = wide ? 100000 + i : i;
        h.lastName = std::string(1, static_cast<char>('A' + i - 1)) + "name";
        h.firstYear = 2000;
        h.lastYear = 2001;
        // Record numbers start at 1, and 0 means no seasons. Players 1 and 2 have two records
        // each: with 300 seasons they start at 297 and 299, with 40000 at 39997 and 39999.
        h.batRecord = i == 3 ? 0 : set.seasons - 2 * (3 - i) + 1;  // the last four records
        h.pitRecord = h.batRecord;
        set.headers.push_back(h);
        SortIndexRecord row;
        row.batterByName = i;
        // The second order runs backwards (3, 2, 1), so a reader that mixes up the two columns or
        // the rows gets a different number.
        row.playerByName = 4 - i;
        set.sort.push_back(row);
    }
    // Two batters, two pitchers and three players, in agreement with the three headers and three
    // index rows. examineDataSet refuses a set whose counts contradict its files, so these numbers
    // and the loop above must change together.
    set.control = ControlRecord{2001, 0, 2000, 2, 2, 3, 0, 0};
    std::vector<SeasonRecord> seasons(static_cast<std::size_t>(set.seasons));
    // Record n stands at index n - 1 and holds n modulo 1000 as its games, which makes
    // neighbouring records tell themselves apart. The remainder is needed because 40000 does not
    // fit the 16-bit field.
    for (int n = 1; n <= set.seasons; ++n)
        seasons[n - 1].setField(bat::games, static_cast<int16_t>(n % 1000));
    // The initial index must have exactly three records; the damage test below shows that two are
    // refused.
    std::vector<InitialIndexRecord> initials(3);
    for (auto& record : initials)
        record.entry.fill(3);
    // The chain stops at the first file that cannot be written, and the expectation below then
    // reports the failure.
    const bool written =
        createRecordFile(path + controlFileName, std::vector{set.control}, format) &&
        createRecordFile(path + sortIndexFileName, set.sort, format) &&
        createRecordFile(path + initialIndexFileName, initials, format) &&
        createRecordFile(path + headerFileName, set.headers, format) &&
        createRecordFile(path + batterFileName, seasons, format) &&
        createRecordFile(path + pitcherFileName, seasons, format);
    EXPECT_TRUE(written);
    return set;
}

// The folder of a set as messages name it.
std::string folderOf(const std::string& path) {
    // Needs a path that ends in a slash and drops that slash, since the messages name the folder
    // without it.
    return path.substr(0, path.size() - 1);
}

// Runs its tests once per format on a set written anew for each test, so a test may rewrite files
// without affecting the next. The members keep the records as they were written, to compare with
// what the functions read back.
class FormatSetTest : public ::testing::TestWithParam<DataSetFormat> {
  protected:
    void SetUp() override {
        format_ = GetParam();
        wide_ = format_ == DataSetFormat::wide;
        path_ = dir_.slash();
        const SmallSet set = writeSmallSet(path_, format_);
        seasons_ = set.seasons;
        control_ = set.control;
        headers_ = set.headers;
        sort_ = set.sort;
    }

    std::string file(const char* name) const { return path_ + name; }

    TempDir dir_;
    std::string path_;
    DataSetFormat format_ = DataSetFormat::classic;
    bool wide_ = false;
    int seasons_ = 0;
    ControlRecord control_;
    std::vector<PlayerHeader> headers_;
    std::vector<SortIndexRecord> sort_;
};

TEST_P(FormatSetTest, RecordOperationsReadAndWriteTheSetsFormat) {
    const RecordLengths lengths = recordLengths(format_);
    // Three headers take 225 bytes in the classic format and 243 in the wide one.
    EXPECT_EQ(readBytes(file(headerFileName)).size(), 3u * lengths.header);

    DataSetShape shape;
    std::string problem;
    ASSERT_TRUE(examineDataSet(path_, shape, problem)) << problem;
    EXPECT_EQ(shape.format, format_);
    EXPECT_EQ(shape.control, control_);
    EXPECT_EQ(shape.headerRecords, 3);
    EXPECT_EQ(shape.batterRecords, seasons_);

    ControlRecord control;
    DataSetFormat format;
    ASSERT_TRUE(readControl(path_, control, format));
    EXPECT_EQ(format, format_);
    EXPECT_EQ(control, control_);
    // The 16-bit copy of SETUP.REC is made only of a classic control record.
    EXPECT_EQ(readControl(path_, control), !wide_);

    PlayerHeader header;
    // Record numbers count from 1 and the vectors from 0, so record 2 is headers_[1], and row 3 of
    // the index below is sort_[2].
    ASSERT_TRUE(readHeader(path_, 2, header));
    EXPECT_EQ(header, headers_[1]);
    SortIndexRecord sort;
    ASSERT_TRUE(readSortIndex(path_, 3, sort));
    EXPECT_EQ(sort, sort_[2]);
    InitialIndexRecord initials;
    EXPECT_TRUE(readInitialIndex(path_, 3, initials));
    EXPECT_EQ(initials.at(26), 3);
    // There are three records, so number 4 is past the end and must be reported as a failure.
    EXPECT_FALSE(readInitialIndex(path_, 4, initials));

    std::vector<SeasonRecord> seasons;
    // The header read above is player 2's, whose two seasons are the last two records of the file.
    // The second is record 300 or 40000, whose games are 300 or 0 by the modulo in writeSmallSet.
    ASSERT_TRUE(readSeasons(path_, header, Category::pitching, seasons));
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[1].field(bat::games), seasons_ % 1000);

    // A rewrite changes its own record alone, the edit flag where the format keeps it.
    const auto before = readBytes(file(headerFileName));
    header.editFlag = "Y";
    ASSERT_TRUE(writeHeader(path_, 2, header));
    auto expected = before;
    // Record 2 starts one record length into the file, so the flag is at 75 + 73 = 148 in the
    // classic format and at 81 + 79 = 160 in the wide one. Comparing the whole file shows that no
    // neighbouring byte moved.
    expected[lengths.header + headerEditFlagOffset(format_)] = 'Y';
    EXPECT_EQ(readBytes(file(headerFileName)), expected);

    // Whole-file and kept-open access choose the layout by the length they are opened with.
    RecordImage image;
    ASSERT_EQ(image.load(file(headerFileName), lengths.header), RecordImage::Status::loaded);
    PlayerHeader viewed;
    ASSERT_TRUE(image.read(1, viewed));
    EXPECT_EQ(viewed, headers_[0]);
    EXPECT_EQ((HeaderView{image.span().record(1), format_}.batRecord()), headers_[0].batRecord);
    RecordFile records;
    ASSERT_TRUE(records.open(file(headerFileName), lengths.header));
    std::vector<PlayerHeader> all;
    ASSERT_TRUE(records.readAll(all));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], headers_[2]);
    // Opening does not judge the length; reading does. The record held player 1 from the read
    // above, so comparing it with an empty one shows that a failed read clears it and leaves no
    // old data behind.
    ASSERT_TRUE(records.open(file(headerFileName), lengths.header - 1));
    EXPECT_FALSE(records.read(1, viewed));  // a length of neither layout
    EXPECT_EQ(viewed, PlayerHeader{});
}

TEST_P(FormatSetTest, TheProgramsCountsComeFromTheFormatsPlace) {
    SetupRecord setup;
    // Programs carry the control record inside their setup. The seasons are copied for both
    // formats, while a wide set is also marked there, because its counts may not fit the setup's
    // 16-bit words.
    copyControlIntoSetup(control_, format_, setup);
    EXPECT_EQ(setup.lastYear, 2001);
    EXPECT_EQ(setup.controlWord3, 2000);
    EXPECT_EQ(firstSeason(setup), 2000);
    EXPECT_EQ(setupMarksWideSet(setup), wide_);
    if (!wide_) {
        // Bytes 22 to 37 of a classic set's setup are its CONTROL.DAT.
        const auto bytes = encode(setup);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 22, bytes.end()),
                  readBytes(file(controlFileName)));
    }
    DataSetCounts counts;
    std::string problem;
    // For the wide set the setup has a mark and no usable counts, so the path is needed to fetch
    // them from CONTROL.DAT. The caller gets the same three players either way.
    ASSERT_TRUE(dataSetCounts(path_, setup, counts, problem)) << problem;
    EXPECT_EQ(counts.format, format_);
    EXPECT_EQ(counts.playerCount, 3);
    EXPECT_EQ(counts.batterCount, 2);

    // A setup that marks the set wide while CONTROL.DAT says classic (or is gone) is refused.
    SetupRecord marked;
    // A setup marked wide is made from the same control record. On the wide set it would agree
    // with CONTROL.DAT, so the refusal is expected on the classic set alone.
    copyControlIntoSetup(control_, DataSetFormat::wide, marked);
    if (!wide_) {
        EXPECT_FALSE(dataSetCounts(path_, marked, counts, problem));
        EXPECT_EQ(problem, "the data set " + folderOf(path_) +
                               " cannot be read: SETUP.REC names it as a wide data set, but its "
                               "CONTROL.DAT is classic");
    }
}

// The counts SETUP.REC holds as a classic set's: a negative one (a wide set's mark, or a
// damaged word) is no players, never a count that travels or sizes a list.
TEST(SetupCounts, ANegativeCountIsNoPlayers) {
    SetupRecord setup;
    setup.batterCount = 120;
    setup.pitcherCount = -4;
    setup.playerCount = setupWideCountMark;
    // The words are judged one by one: -4 and the mark become 0, while the 120 batters stay
    // although the player count is now 0.
    EXPECT_EQ(setupCounts(setup), (DataSetCounts{DataSetFormat::classic, 120, 0, 0}));
}

// Damage done to a well-formed set, and the refusal it earns in that format ("" when the
// set is still read).
struct Damage {
    const char* what;
    // Called on a freshly written set, after all its files exist and before it is examined.
    std::function<void(const std::string& path, DataSetFormat format)> apply;
    // A function and not a text, because the same damage is reported with other sizes and names in
    // each format. It gives the part of the message after "cannot be read: ".
    std::function<std::string(const RecordLengths& lengths, const char* format)> message;
};

// One extra byte is enough to leave a remainder, since the file held whole records longer than a
// byte.
void appendByte(const std::string& path) {
    auto bytes = readBytes(path);
    bytes.push_back(0);
    writeBytes(path, bytes);
}

void writeControl(const std::string& path, const ControlRecord& c, DataSetFormat format) {
    writeBytes(path + controlFileName, encodeRecord(c, format));
}

TEST_P(FormatSetTest, ASetThatIsNeitherFormatIsRefusedSayingWhy) {
    const auto same = [](const RecordLengths&, const char*) { return std::string(); };
    // The text is captured by value because the returned function is kept in the table and called
    // long after this call has ended.
    const auto fixed = [](const std::string& text) {
        return [text](const RecordLengths&, const char*) { return text; };
    };
    const Damage damages[] = {
        {"nothing", [](const std::string&, DataSetFormat) {}, same},
        {"no CONTROL.DAT",
         [](const std::string& p, DataSetFormat) { std::remove((p + controlFileName).c_str()); },
         [](const RecordLengths& l, const char*) {
             // The files are then taken as classic: a wide set's are not whole records.
             return l.header == headerRecordLength
                        ? std::string()
                        : "HEADER.DAT is 243 bytes long, not a whole number of 75-byte records "
                          "of the classic format";
         }},
        {"no SORTIDX.DAT",
         [](const std::string& p, DataSetFormat) { std::remove((p + sortIndexFileName).c_str()); },
         same},
        {"a torn HEADER.DAT",
         [](const std::string& p, DataSetFormat) { appendByte(p + headerFileName); },
         [](const RecordLengths& l, const char* f) {
             // Three records and the extra byte: 226 bytes in the classic format, 244 in the wide
             // one.
             return "HEADER.DAT is " + std::to_string(3 * l.header + 1) +
                    " bytes long, not a whole number of " + std::to_string(l.header) +
                    "-byte records of the " + f + " format";
         }},
        {"a torn PITCHER.DAT",
         [](const std::string& p, DataSetFormat) { appendByte(p + pitcherFileName); },
         [](const RecordLengths&, const char* f) {
             // The record counts repeat those of writeSmallSet and must follow them. A season
             // record is 62 bytes in both formats, so the sizes are 18601 and 2480001 bytes.
             const int records = std::string(f) == "wide" ? 40000 : 300;
             return "PITCHER.DAT is " + std::to_string(62 * records + 1) +
                    " bytes long, not a whole number of 62-byte records of the " + f + " format";
         }},
        {"HEADPTRS.DAT of two records",
         [](const std::string& p, DataSetFormat) {
             auto bytes = readBytes(p + initialIndexFileName);
             // Cuts the file to two whole records, 104 bytes classic or 208 wide, so the length is
             // still a multiple of the record and the number of records is what is wrong.
             bytes.resize(bytes.size() / 3 * 2);
             writeBytes(p + initialIndexFileName, bytes);
         },
         fixed("HEADPTRS.DAT holds 2 records instead of 3")},
        {"HEADER.DAT a directory",
         [](const std::string& p, DataSetFormat) {
             // The file has to go first, because mkdir fails on a name that exists.
             std::remove((p + headerFileName).c_str());
             ::mkdir((p + headerFileName).c_str(), 0755);
         },
         fixed("HEADER.DAT is not a regular file")},
        {"more players than headers",
         [](const std::string& p, DataSetFormat f) {
             // The sixth number is the player count, raised to 4 while three index rows remain.
             writeControl(p, {2001, 0, 2000, 2, 2, 4, 0, 0}, f);
         },
         fixed("CONTROL.DAT counts 4 players, SORTIDX.DAT holds 3 records")},
        {"a negative count",
         [](const std::string& p, DataSetFormat f) {
             writeControl(p, {2001, 0, 2000, -1, 2, 3, 0, 0}, f);
         },
         fixed("CONTROL.DAT holds a negative count (batters -1, pitchers 2, players 3)")},
        {"more pitchers than players",
         [](const std::string& p, DataSetFormat f) {
             writeControl(p, {2001, 0, 2000, 2, 5, 3, 0, 0}, f);
         },
         fixed("CONTROL.DAT counts more batters or pitchers than players (batters 2, pitchers "
               "5, players 3)")},
        {"a classic CONTROL.DAT of 20 bytes",
         [](const std::string& p, DataSetFormat) {
             auto bytes =
                 encodeRecord(ControlRecord{2001, 0, 2000, 2, 2, 3, 0, 0}, DataSetFormat::classic);
             // The added bytes are zeros. The file now has neither the 16 bytes of a classic
             // record nor the signature of a wide one.
             bytes.resize(20);
             writeBytes(p + controlFileName, bytes);
         },
         fixed("CONTROL.DAT is 20 bytes long: a classic control record is 16 bytes, and a wide "
               "one begins with the wide signature")},
        {"the wide mark on a cut record",
         [](const std::string& p, DataSetFormat) {
             auto bytes = encodeRecord(ControlRecord{}, DataSetFormat::wide);
             bytes.resize(30);
             writeBytes(p + controlFileName, bytes);
         },
         fixed("CONTROL.DAT begins with the wide signature but is 30 bytes long, not 32")},
        {"a wide version to come",
         [](const std::string& p, DataSetFormat) {
             auto bytes = encodeRecord(ControlRecord{}, DataSetFormat::wide);
             // Changes the low byte of the version and keeps the length at 32, so the version is
             // reported and not a damaged mark.
             bytes[8] = 9;
             writeBytes(p + controlFileName, bytes);
         },
         fixed("CONTROL.DAT is of wide format version 9; only version 1 can be read")},
        {"the other format's CONTROL.DAT",
         [](const std::string& p, DataSetFormat f) {
             const DataSetFormat other =
                 f == DataSetFormat::wide ? DataSetFormat::classic : DataSetFormat::wide;
             // The counts stay right, so the record lengths alone give the mismatch away. A
             // classic SORTIDX.DAT of 48 bytes is not a multiple of 32. A wide one of 96 bytes
             // does divide by 16, as six records, so there the check gets as far as HEADER.DAT,
             // whose 243 bytes are not a multiple of 75.
             writeControl(p, {2001, 0, 2000, 2, 2, 3, 0, 0}, other);
         },
         [](const RecordLengths& l, const char*) {
             // Read as the other format, some file is never whole records: HEADPTRS.DAT's
             // three records of 52 or 104 bytes always tell.
             return l.header == headerRecordLength
                        ? "SORTIDX.DAT is 48 bytes long, not a whole number of 32-byte records "
                          "of the wide format"
                        : "HEADER.DAT is 243 bytes long, not a whole number of 75-byte records "
                          "of the classic format";
         }},
    };
    for (const Damage& damage : damages) {
        // A new folder and a new set for each row, so that damages do not add up and the fixture's
        // own set stays whole.
        TempDir dir;
        const std::string path = dir.slash();
        writeSmallSet(path, format_);
        damage.apply(path, format_);
        const std::string expected = damage.message(recordLengths(format_), nameOf(format_));
        DataSetShape shape;
        std::string problem;
        const bool read = examineDataSet(path, shape, problem);
        // Tested before the text, so that a set refused when it should be read prints the
        // unexpected reason.
        EXPECT_EQ(read, expected.empty()) << damage.what << ": " << problem;
        if (!expected.empty()) {
            EXPECT_EQ(problem, "the data set " + folderOf(path) + " cannot be read: " + expected)
                << damage.what;
        }
        // The record operations never read a set whose mark is damaged.
        DataSetFormat format;
        PlayerHeader header;
        // Other damage, such as a torn pitcher file, leaves the format known, and nothing is asked
        // of readHeader in that case.
        if (!dataSetFormat(path, format)) {
            EXPECT_FALSE(readHeader(path, 1, header)) << damage.what;
        }
    }
}

// The last argument names the runs "classic" and "wide" in place of 0 and 1. GoogleTest requires
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothFormats, FormatSetTest,
                         ::testing::Values(DataSetFormat::classic, DataSetFormat::wide),
                         [](const ::testing::TestParamInfo<DataSetFormat>& info) {
                             return std::string(nameOf(info.param));
                         });

TEST(FormatTest, TheFirstSeasonIsTheRecordedOneOrTheHistoryFlags) {
    // The third number counts as the first season when it lies between 1876 and the last season,
    // as 2004 does for a set that ends in 2021. Otherwise the history flag decides: 1960 without
    // it, 1876 with it. So 2022 and 1875 both give 1960, and -5 with the flag gives 1876.
    const struct {
        int lastYear, historyFlag, controlWord3, first;
    } cases[] = {
        {1991, 0, 0, 1960},     // made before the first season was recorded
        {1991, 1, 0, 1876},     //
        {2021, 0, 2004, 2004},  // MLB0421
        {2024, 1, 1876, 1876},  // the whole history
        {2021, 1, 1942, 1942},  // a first season before 1960
        {2021, 0, 2022, 1960},  // after the last season: not a first season
        {2021, 0, 1875, 1960},  // before the first season any set holds
        {2021, 1, -5, 1876},
    };
    for (const auto& c : cases) {
        ControlRecord control;
        control.lastYear = static_cast<int16_t>(c.lastYear);
        control.historyFlag = static_cast<int16_t>(c.historyFlag);
        control.controlWord3 = static_cast<int16_t>(c.controlWord3);
        EXPECT_EQ(firstSeason(control), c.first) << c.lastYear << " " << c.controlWord3;
        SetupRecord setup;
        // The same rule must hold for the copy in the setup, so that programs reading either one
        // agree on the first season.
        copyControlIntoSetup(control, DataSetFormat::classic, setup);
        EXPECT_EQ(firstSeason(setup), c.first);
    }
}

}  // namespace
}  // namespace gs
