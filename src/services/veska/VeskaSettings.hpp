#pragma once

#include "runtime/core/Geometry.hpp"
#include "services/score/AScore.hpp"

#include <optional>

namespace glisk {

class Class;
class Stage;
class ViralAnimStart;
class XmlDocument;

/// What a game tells the services about itself.
struct VeskaSettings
{
    Stage* stage = nullptr;
    AScore::Factory scoreClass;
    /// The branding intro, in playing order.
    std::vector<Ref<ViralAnimStart>> introClips;
    /// The size that the game is drawn for.
    int gameWidth = 0;
    int gameHeight = 0;
    /// The description of statistics and medals.
    Ref<XmlDocument> metas;
    /// The formats of share posts.
    Ref<XmlDocument> streamFormats;
    /// The analytics account.
    std::string metricsId;
    std::string felvaneApiId;
    std::string felvaneKey;
    /// The game's page tag.
    std::string metricsGameId;
    /// The screen that invites the player to the complete version; null for the services' own.
    const Class* classCustomScreen = nullptr;
    /// By default the stage's centre.
    std::optional<Point> centerGame;
};

} // namespace glisk
