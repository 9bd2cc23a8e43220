/*
 * Turns query rows into user records and derives gender, age and a usable picture address from the
 * raw fields. Plain text fields go through one lookup table, and load() handles by hand those that
 * need converting. A row sets only the fields it holds, so several partial rows can fill one
 * record.
 */
#include "services/viral/FacebookGraphUser.hpp"

#include "framework/utils/UtilsSystem.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Url.hpp"

#include <algorithm>

namespace glisk {
namespace {

// The pointer leads into the given user and is valid only as long as that user lives. Null means
// that the field is not plain text.
std::string* textField(FacebookGraphUser& user, std::string_view field)
{
    const std::pair<std::string_view, std::string*> fields[] = {
        {"uid", &user.uid},
        {"link", &user.link},
        {"verified", &user.verified},
        {"first_name", &user.first_name},
        {"last_name", &user.last_name},
        {"birthday_date", &user.birthday_date},
        {"locale", &user.locale},
        {"updated_time", &user.updated_time},
        {"name", &user.name},
        {"sex", &user.sex},
    };
    for (const auto& [key, target] : fields) {
        if (key == field)
            return target;
    }
    return nullptr;
}

} // namespace

void FacebookGraphUser::load(const Value& row)
{
    for (const auto& [field, value] : row.entries()) {
        if (std::string* target = textField(*this, field))
            *target = value.toString();
        else if (field == "pic_square")
            pic_square = usablePicture(value.toString());
        else if (field == "work")
            work = value.items();
        else if (field == "timezone")
            timezone = value.toInt();
        else if (field == "is_minor")
            is_minor = value.toBool();
        else
            Log::trace("FacebookGraphUser::error please add the property::{}", field);
    }
}

// Clearing the picture to nothing, not to empty text, is what marks the record as still to be
// loaded.
void FacebookGraphUser::ghost(std::string id)
{
    pic_square.reset();
    uid = std::move(id);
}

std::string_view FacebookGraphUser::getGender() const
{
    if (sex == "male" || sex == "homme")
        return GENDER_MAN;
    if (sex == "female" || sex == "femme")
        return GENDER_WOMAN;
    return GENDER_UNDEFINED;
}

int FacebookGraphUser::age() const
{
    // "03/15/1990" gives month 3, day 15 and year 1990. A birthday without its year, such as
    // "03/15", has two parts and yields -1.
    const std::vector<std::string> parts = text::split(birthday_date, "/");
    if (parts.size() != 3 || !std::ranges::all_of(parts, text::isDigits))
        return -1;
    const auto number = [&](std::size_t index) { return Value(parts[index]).toInt(); };
    return UtilsSystem::getAge({.year = number(2), .month = number(0), .day = number(1)});
}

std::vector<std::string> uidsOf(const FacebookUsers& users)
{
    std::vector<std::string> uids;
    for (const auto& [uid, user] : users)
        uids.push_back(uid);
    return uids;
}

std::string usablePicture(const std::string& address)
{
    const bool trusted =
        url::isLoopback(address) || (url::isHttp(address) && url::scheme(address) == "https");
    // The ".php" test applies to both kinds of address, so a loopback one that contains it is
    // turned down too.
    return trusted && !text::contains(address, ".php") ? address : "";
}

} // namespace glisk
