#include "rules/history/screen_records.h"

#include <gmock/gmock.h>

namespace rules {
namespace {

using base::Bytes;
using testing::ElementsAre;

/// The tag, a stated length and that many bytes: the page, eight portraits and their flags, the filters, and zeros.
Bytes storedRecord(std::uint32_t statedLength, std::size_t bodyLength)
{
    Bytes bytes{'F', 'A', 'X', 'X'};
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(statedLength >> shift));
    Bytes body(std::max<std::size_t>(bodyLength, 84), 0);
    body[0] = 1;
    for (int slot = 0; slot < ForeignAdvisorRecord::kPortraits; ++slot)
        body[4 + 4 * slot] = static_cast<std::uint8_t>(slot + 1);
    body[44] = 1; // the war lines
    body[51] = 1; // the embargo lines
    body.resize(bodyLength);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(ForeignAdvisorRecord, TakesItsOwnBytesPassesOverMoreAndFailsWhenTheFileEndsFirst)
{
    ForeignAdvisorRecord record;
    EXPECT_EQ(record.readData(storedRecord(84, 84)), 92);
    EXPECT_EQ(record.page, 1);
    EXPECT_THAT(record.portraitPlayer, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(record.showAgreement, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(record.showTrade, ElementsAre(0, 0, 1));

    // A longer block from a later writer: the rest is passed over, not copied.
    ForeignAdvisorRecord longer;
    EXPECT_EQ(longer.readData(storedRecord(120, 120)), 128);
    EXPECT_THAT(longer.portraitPlayer, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    ForeignAdvisorRecord cut;
    EXPECT_EQ(cut.readData(storedRecord(84, 40)), 0);
    EXPECT_EQ(cut.readData(storedRecord(4000, 84)), 0);
}

} // namespace
} // namespace rules
