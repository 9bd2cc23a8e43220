#pragma once

#include "runtime/core/Object.hpp"
#include "services/veska/achievements/VeskaAchievementsCondition.hpp"

#include <vector>

namespace glisk {

class Bitmap;
class FacebookStream;

/// A medal. Its texts are in the language that was current when it was made.
class VeskaAchievement : public Object
{
public:
    using Conditions = std::vector<VeskaAchievementsCondition>;

    struct Definition
    {
        std::string id;
        std::string title;
        std::string description;
        bool isProgress = false;
        Conditions conditions;
        /// The code of its share post.
        std::string attachment;
        int zots = 0;
        std::string idGoogle;
    };

    explicit VeskaAchievement(Definition definition) : m_definition(std::move(definition)) {}

    const std::string& id() const { return m_definition.id; }
    const std::string& idGoogle() const { return m_definition.idGoogle; }
    const std::string& title() const { return m_definition.title; }
    const std::string& description() const { return m_definition.description; }
    /// Whether partial completion is shown and reported.
    bool isProgress() const { return m_definition.isProgress; }
    /// The reward, in soft currency.
    int zots() const { return m_definition.zots; }
    const Conditions& getConditions() const { return m_definition.conditions; }
    /// Its share post.
    const Ref<FacebookStream>& attachement() const { return m_attachement; }

    /// The file name of the post's picture, which is also the picture's id in the registry.
    std::string getAttachmentSrc() const;
    /// A new bitmap on the registered pixels; null when there are none.
    Ref<Bitmap> getPicture() const;

    bool isWon() const { return m_won; }
    void win() { m_won = true; }

protected:
    void construct() override;

private:
    Definition m_definition;
    Ref<FacebookStream> m_attachement;
    bool m_won = false;
};

} // namespace glisk
