#pragma once

#include "core/io/archive.h"

namespace core {

/// The base of every object that is saved with a game. The object lists its chunks once, in serialize(); writing,
/// reading and sizing all run that list.
class DataIO {
public:
    virtual ~DataIO() = default;

    /// Transfers the object's chunks and whatever follows them. Changes the object only when the archive is reading.
    virtual void serialize(Archive& archive) = 0;

    /// Appends the object to the buffer. Returns the number of bytes written, 0 on failure.
    int writeData(base::Bytes& buffer) const;
    /// Reads the object from the start of the buffer. Returns the number of bytes consumed, 0 on failure.
    int readData(base::ByteSpan buffer);
    /// The number of bytes that writeData() will write.
    int dataSize() const;

protected:
    DataIO() = default;
    DataIO(const DataIO&) = default;
    DataIO& operator=(const DataIO&) = default;
};

} // namespace core
