#pragma once

#include "services/veska/achievements/MetasDescription.hpp"

namespace glisk {

/// The statistics as the save record holds them, with a check value that discourages editing by hand.
///
///     <metas><tricks>12</tricks><aMap><hit key="a">2</hit></aMap></metas>
struct SavedMetas
{
    static SavedMetas of(const StatMap& stats);

    /// A map from id to value; empty when the check value does not match.
    Value verifiedValues() const;

    /// Null or empty on a new install.
    Ref<XmlDocument> metas;
    std::string secure;
};

} // namespace glisk
