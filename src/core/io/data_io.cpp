#include "core/io/data_io.h"

namespace core {
namespace {

int bytesTransferred(DataIO& object, Archive archive)
{
    object.serialize(archive);
    return archive.ok() ? static_cast<int>(archive.position()) : 0;
}

} // namespace

// One field list serves both directions, so it cannot be const, though writing and sizing change nothing.

int DataIO::writeData(base::Bytes& buffer) const
{
    return bytesTransferred(const_cast<DataIO&>(*this), Archive::writer(buffer));
}

int DataIO::readData(base::ByteSpan buffer)
{
    return bytesTransferred(*this, Archive::reader(buffer));
}

int DataIO::dataSize() const
{
    return bytesTransferred(const_cast<DataIO&>(*this), Archive::sizer());
}

} // namespace core
