// Changes to XML text that leave it well-formed, which changes of single bytes almost never do.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace nq::fuzz {

/// Removes, repeats, moves or unwraps an element, or gives an attribute another value.
void MutateXml(std::string& text, std::minstd_rand& random);

/// Puts an element of `donor` into `text`.
void GraftXml(std::string& text, std::string_view donor, std::minstd_rand& random);

}  // namespace nq::fuzz
