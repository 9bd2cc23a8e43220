#pragma once

#include "runtime/core/Value.hpp"

#include <map>
#include <optional>

namespace glisk {

/// What the social network says of one user.
class FacebookGraphUser : public Object
{
public:
    static constexpr std::string_view GENDER_MAN = "FacebookGraphUser.GENDER_MAN";
    static constexpr std::string_view GENDER_WOMAN = "FacebookGraphUser.GENDER_WOMAN";
    static constexpr std::string_view GENDER_UNDEFINED = "FacebookGraphUser.GENDER_UNDEFINED";

    /// Takes the network's own fields from a row of an answer; any other is traced and skipped.
    void load(const Value& row);
    /// Makes it the placeholder of a user who has not been loaded.
    void ghost(std::string id);

    std::string_view getGender() const;
    /// In whole years; -1 without a full birthday.
    int age() const;
    /// The address of the square picture; empty when there is none.
    std::string picture() const { return pic_square.value_or(""); }

    std::string uid;
    std::string link;
    Value::List work;
    std::string verified;
    std::string first_name;
    std::string last_name;
    /// "MM/DD/YYYY".
    std::string birthday_date;
    int timezone = 0;
    std::string locale;
    std::string updated_time;
    bool is_minor = false;
    /// Nothing in a placeholder; empty for a user with no picture of their own.
    std::optional<std::string> pic_square;
    std::string name;
    std::string sex;
    /// A friend who plays the game. Set by the client, never by a row.
    bool registered = false;
};

/// Records by uid.
using FacebookUsers = std::map<std::string, Ref<FacebookGraphUser>>;

std::vector<std::string> uidsOf(const FacebookUsers& users);

/// The address if it may be fetched as somebody's own picture, else the empty text. That leaves out the
/// network's generic silhouette, and whatever is neither https nor on this machine.
std::string usablePicture(const std::string& address);

} // namespace glisk
