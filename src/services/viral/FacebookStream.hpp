#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

struct ActionLinkData
{
    std::string text;
    std::string href;
};

/// One post that the player can share. Throughout, the empty text stands for none.
class FacebookStream : public Object
{
public:
    struct Content
    {
        std::string code;
        std::string title;
        std::string description;
        std::string picture;
        std::string link;
        std::string type;
        std::vector<ActionLinkData> actionLinks;
        std::string media;
        std::string ref;
    };

    /// Escapes the quotes of the texts, and adds the version to the picture and a tracker to the link.
    explicit FacebookStream(Content content);

    /// The object that the feed expects. With `encode`, its "actions" are JSON text.
    Value getPublishGraphPost(bool encode = true) const;

    const std::string& getAttachmentSrc() const { return m_content.picture; }
    const std::string& getAttachmentTitle() const { return m_content.title; }
    const std::string& getAttachmentDescription() const { return m_content.description; }
    const std::string& getAttachmentType() const { return m_content.type; }
    const std::string& getMedia() const { return m_content.media; }
    const std::string& getCode() const { return m_content.code; }

    /// Replaces the link, with no tracker.
    void addAttachmentLink(std::string link) { m_content.link = std::move(link); }

private:
    std::string tracked(const std::string& link) const;

    Content m_content;
};

} // namespace glisk
