/*
 * Recognises a Graph request by its method, path and query words, and builds the answer from the
 * accounts. nameOf() sorts the request into a name and answer() picks the builder by that name, so
 * a new kind of request needs both. Ids are read from a query as bare runs of digits, and the rest
 * of its text is not looked at again.
 */
#include "local/LocalGraph.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"

namespace glisk {
namespace {

/// A query is the first of these whose words it holds.
constexpr std::pair<std::string_view, const char*> QUERIES[] = {
    {"FROM user WHERE uid=me()", "me"},        {"is_app_user=1", "friendsWhoPlay"},
    {"FROM user WHERE uid IN", "users"},       {"FROM page WHERE", "page"},
    {"FROM application WHERE", "application"}, {"FROM apprequest WHERE", "requests"},
};

/// The runs of digits in a query.
std::vector<std::string> idsIn(std::string query)
{
    // All but digits become spaces, so "uid IN (12,34)" splits into "12", "34" and empty pieces,
    // which are then erased. Digits elsewhere in the query count as ids too.
    for (char& character : query) {
        if (character < '0' || character > '9')
            character = ' ';
    }
    std::vector<std::string> ids = text::split(query, " ");
    std::erase(ids, "");
    return ids;
}

Value userRow(const Account& account)
{
    return Value::map({{"uid", account.uid},
                       {"first_name", account.name},
                       {"pic_square", Accounts::avatarAddress(account.uid)}});
}

/// Pages and applications have nothing here but their id.
Value idRows(const std::string& field, const std::string& query)
{
    Value rows = Value::list();
    for (const std::string& id : idsIn(query))
        rows.push(Value::map({{field, id}}));
    return rows;
}

} // namespace

std::string LocalGraph::nameOf(const Request& request)
{
    // Any method but GET and DELETE counts as a post, whatever the path.
    if (request.method != "GET")
        return request.method == "DELETE" ? "delete" : "post";
    if (request.path != "/fql")
        return request.path == "/me/friends" ? "friends" : "profile";
    // A map under "q" is a set of named queries, and it is taken for likes without a look at their
    // words. It must be caught before the search below, which treats "q" as one text.
    const Value& query = request.parameters["q"];
    if (query.isMap())
        return "likes";
    // The order of the table decides when several entries fit: a query with both "is_app_user=1"
    // and "FROM user WHERE uid IN" is "friendsWhoPlay", not "users".
    for (const auto& [words, name] : QUERIES) {
        if (text::contains(query.toString(), words))
            return name;
    }
    return "unknown";
}

Value LocalGraph::answer(const Request& request) const
{
    const std::string name = nameOf(request);
    const Value& query = request.parameters["q"];
    if (name == "me")
        return Value::list({userRow(m_me)});
    if (name == "friends")
        return friendRows("id");
    // The same people as for "friends", under another field name: all local accounts count as
    // players.
    if (name == "friendsWhoPlay")
        return friendRows("uid");
    if (name == "users")
        return userRows(query.toString());
    if (name == "likes")
        return likeSets(query);
    if (name == "page")
        return idRows("page_id", query.toString());
    if (name == "application")
        return idRows("app_id", query.toString());
    if (name == "requests")
        return Value::list();
    // Drops the leading slash, so "/12" looks up uid 12.
    if (name == "profile")
        return profile(text::substring(request.path, 1));
    if (name == "post" || name == "delete")
        return true;
    throw Error("unknown query");
}

std::vector<Account> LocalGraph::friends() const
{
    std::vector<Account> others = m_accounts.everyone();
    // Removes the entry that compares equal to m_me, so m_me has to match its stored account.
    std::erase(others, m_me);
    return others;
}

Value LocalGraph::friendRows(const std::string& idField) const
{
    Value rows = Value::list();
    for (const Account& account : friends())
        rows.push(Value::map({{idField, account.uid}}));
    return rows;
}

Value LocalGraph::userRows(const std::string& query) const
{
    Value rows = Value::list();
    for (const std::string& uid : idsIn(query)) {
        // An id without an account is left out, so there may be fewer rows than ids asked for.
        if (const auto account = m_accounts.findByUid(uid))
            rows.push(userRow(*account));
    }
    return rows;
}

Value LocalGraph::likeSets(const Value& queries) const
{
    Value sets = Value::list();
    for (const auto& [name, query] : queries.entries()) {
        Value rows = Value::list();
        for (const std::string& pageId : idsIn(query.toString())) {
            if (m_accounts.likes(m_me.uid, pageId))
                rows.push(Value::map({{"page_id", pageId}}));
        }
        // Each named query gets its set, even an empty one, so the reader can find the result by
        // name. Asked for pages 5 and 6 when only 5 is liked, the set holds one row.
        sets.push(Value::map({{"name", name}, {"fql_result_set", rows}}));
    }
    return sets;
}

Value LocalGraph::profile(const std::string& uid) const
{
    const auto account = m_accounts.findByUid(uid);
    if (!account)
        throw Error("no such profile");
    return Value::map({{"id", account->uid}, {"name", account->name}});
}

} // namespace glisk
