/*
 * Runs one field list to save, load or size a bit set, then rejects contents that break its
 * limits.
 */
#include "core/io/bit_set.h"

namespace core {

void BitSet::serialize(Archive& archive)
{
    int byteCount = (m_size + 7) / 8;
    archive.chunk("bitm", [&] { archive(m_words, m_size, byteCount); });
    if (!archive.require(m_size >= 0 && m_size <= kMaxBits, "a bit set is too large"))
        return;
    // set() checks against kMaxBits, not the size, so stray bits are possible.
    for (const int bit : *this)
        archive.require(bit < m_size, "a bit set has a bit beyond its size");
}

} // namespace core
