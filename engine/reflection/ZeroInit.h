#pragma once
// Tag for the constructor of a record that has no parameterless constructor: the registry makes
// such a record with T(ZeroInit{}) and then sets every registered field to zero, so a record
// read from stored text starts with every field zero.

namespace engine {

struct ZeroInit {};

}  // namespace engine
