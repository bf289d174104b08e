#pragma once
// Reads one header byte of a map record from the address index's copy of the map bytes. The camera
// names records by the index that AddressScraper::indexOf gives, -1 included.
#include <cstddef>

namespace app::algorithm::extension::bg {

// The byte (0 to 255) at `field` of record `record`, or -1 when that byte lies outside the map bytes.
// The record's offset is compared as an unsigned number, so record -1 is always outside.
int readHeaderByte(int record, std::size_t field);

}  // namespace app::algorithm::extension::bg
