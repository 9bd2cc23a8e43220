/*
 * Builds the texts of the host page's dialogs and displays nothing itself. Each builder picks its
 * fixed wordings through Phrase, combines them with what the caller passes, and returns a
 * PageDialog by value. The literals of a Phrase stand in the order English, French, German,
 * Spanish, Portuguese, so a new wording must keep that order. The struct is filled by position:
 * symbol, title, subject, message, accept. Title and accept are views and may only refer to text
 * that outlives the dialog, while subject and message own their text and can be composed on the
 * spot.
 */
#include "local/page/PageDialogs.hpp"

#include "local/Phrase.hpp"
#include "runtime/core/Text.hpp"

#include <fmt/core.h>

namespace glisk::pageDialogs {
namespace {

// Makes an owned copy for the subject and message fields, since std::string has no implicit
// conversion from a string_view.
std::string textOf(const Phrase& phrase)
{
    return std::string(phrase.text());
}

/// "Ann, Bob, Cy (+4)"
std::string someOf(std::vector<std::string> names)
{
    // Exactly three names are still listed in full; the count in brackets starts with the fourth.
    constexpr std::size_t MOST = 3;
    if (names.size() <= MOST)
        return text::join(names, ", ");
    // The remainder has to be taken before the resize, after which it would be 0. With seven names
    // it is 7 - 3 = 4, which gives "(+4)". The vector is a by-value copy, so cutting it leaves the
    // caller's list whole.
    const std::size_t more = names.size() - MOST;
    names.resize(MOST);
    return fmt::format("{} (+{})", text::join(names, ", "), more);
}

} // namespace

PageDialog payment(int quantity, const std::string& price)
{
    constexpr Phrase TITLE{"Pretend payment", "Paiement fictif", "Testzahlung", "Pago simulado",
                           "Pagamento simulado"};
    constexpr Phrase MESSAGE{"You will not be charged, and no payment details are needed.",
                             "Rien ne te sera facturé, et aucun moyen de paiement n’est demandé.",
                             "Es wird nichts abgebucht, und du brauchst keine Zahlungsdaten.",
                             "No se te cobrará nada y no hacen falta datos de pago.",
                             "Nada será cobrado, e não é preciso informar dados de pagamento."};
    constexpr Phrase ACCEPT{"Get the pack", "Obtenir le pack", "Paket holen", "Obtener el pack",
                            "Obter o pacote"};
    // The price goes in exactly as the caller formatted it, so a quantity of 50 and a price of
    // "4.99" give "50 Cash · 4.99". The composed line can live in subject because that field owns
    // its string; held in a view it would dangle on return.
    return {"local.PagePayment", TITLE.text(), fmt::format("{} Cash · {}", quantity, price), textOf(MESSAGE),
            ACCEPT.text()};
}

PageDialog offer()
{
    constexpr Phrase TITLE{"Offers", "Offres", "Angebote", "Ofertas", "Ofertas"};
    constexpr Phrase SUBJECT{"Free Cash", "Cash gratuit", "Gratis-Cash", "Cash gratis", "Cash grátis"};
    constexpr Phrase MESSAGE{
        "A sponsor’s offers would be listed here. There is nothing to sign up for.",
        "Les offres d’un partenaire s’afficheraient ici. Aucune inscription n’est demandée.",
        "Hier stünden die Angebote eines Sponsors. Du musst dich nirgends anmelden.",
        "Aquí aparecerían las ofertas de un patrocinador. No hay que registrarse en nada.",
        "As ofertas de um patrocinador apareceriam aqui. Não é preciso se cadastrar."};
    constexpr Phrase ACCEPT{"Collect", "Récupérer", "Abholen", "Recoger", "Resgatar"};
    return {"local.PageOffer", TITLE.text(), textOf(SUBJECT), textOf(MESSAGE), ACCEPT.text()};
}

PageDialog video()
{
    constexpr Phrase TITLE{"Video", "Vidéo", "Video", "Vídeo", "Vídeo"};
    constexpr Phrase SUBJECT{"Free energy", "Énergie gratuite", "Gratis-Energie", "Energía gratis",
                             "Energia grátis"};
    constexpr Phrase MESSAGE{"A sponsor’s video would play here. You get the reward without the wait.",
                             "La vidéo d’un partenaire passerait ici. Tu reçois la récompense sans attendre.",
                             "Hier liefe das Video eines Sponsors. Du bekommst die Belohnung sofort.",
                             "Aquí se vería el vídeo de un patrocinador. Te llevas el premio sin esperar.",
                             "O vídeo de um patrocinador passaria aqui. Você ganha o prêmio sem esperar."};
    constexpr Phrase ACCEPT{"Collect", "Récupérer", "Abholen", "Recoger", "Resgatar"};
    return {"local.PageVideo", TITLE.text(), textOf(SUBJECT), textOf(MESSAGE), ACCEPT.text()};
}

// Only the title and the button are worded here. The message is passed through untouched, so the
// caller has to supply it in the player's language.
PageDialog like(bool gamePage, const std::string& message)
{
    constexpr Phrase TITLE{"Fan page", "Page des fans", "Fanseite", "Página de fans", "Página de fãs"};
    constexpr Phrase ACCEPT{"Like", "J’aime", "Gefällt mir", "Me gusta", "Curtir"};
    // The flag changes the subject line alone; title, button and symbol are the same for both
    // pages.
    return {"local.PageLike", TITLE.text(), gamePage ? "Glisk" : "Tarvik", message, ACCEPT.text()};
}

PageDialog share(const std::string& link)
{
    constexpr Phrase SHARE{"Share", "Partager", "Teilen", "Compartir", "Compartilhar"};
    constexpr Phrase MESSAGE{"The link would be posted for your friends to see. Here, nothing is published.",
                             "Le lien serait partagé avec tes amis. Ici, rien n’est publié.",
                             "Der Link würde mit deinen Freunden geteilt. Hier wird nichts veröffentlicht.",
                             "El enlace se compartiría con tus amigos. Aquí no se publica nada.",
                             "O link seria compartilhado com seus amigos. Aqui, nada é publicado."};
    // One phrase serves as both title and button caption, so rewording it changes the two
    // together. The link itself is the subject and is shown in full.
    return {"local.PageShare", SHARE.text(), link, textOf(MESSAGE), SHARE.text()};
}

// As in like(), the message comes ready-worded from the caller and the subject is a fixed name
// that is not translated.
PageDialog invite(const std::string& message)
{
    constexpr Phrase TITLE{"Invite friends", "Inviter des amis", "Freunde einladen", "Invitar a amigos",
                           "Convidar amigos"};
    constexpr Phrase ACCEPT{"Invite", "Inviter", "Einladen", "Invitar", "Convidar"};
    return {"local.PageInvite", TITLE.text(), "Glisk", message, ACCEPT.text()};
}

// Here `title` is the gift's name and becomes the subject, whereas the dialog's own title is the
// fixed TITLE phrase.
PageDialog gift(const std::string& title, const std::vector<std::string>& friendNames)
{
    constexpr Phrase TITLE{"Send a gift", "Envoyer un cadeau", "Geschenk senden", "Enviar un regalo",
                           "Enviar um presente"};
    // The names are appended directly, so the space after the colon belongs to the phrase and must
    // be kept in each language.
    constexpr Phrase TO{"For: ", "Pour : ", "Für: ", "Para: ", "Para: "};
    constexpr Phrase NOBODY{"Nobody else has played here yet. A friend can join with --player NAME.",
                            "Personne d’autre n’a encore joué ici. Un ami peut le faire avec --player NOM.",
                            "Hier hat noch niemand sonst gespielt. Freunde starten mit --player NAME.",
                            "Nadie más ha jugado aquí todavía. Un amigo puede unirse con --player NOMBRE.",
                            "Ninguém mais jogou aqui ainda. Um amigo pode entrar com --player NOME."};
    constexpr Phrase ACCEPT{"Send", "Envoyer", "Senden", "Enviar", "Enviar"};
    // With no recipients there is nothing to send, so the accept caption is left empty, which
    // marks a dialog that can only be cancelled. Testing this first also keeps someOf() from being
    // given an empty list.
    if (friendNames.empty())
        return {"local.PageGift", TITLE.text(), title, textOf(NOBODY), {}};
    // For the friends Ann and Bob the English message reads "For: Ann, Bob".
    return {"local.PageGift", TITLE.text(), title, textOf(TO) + someOf(friendNames), ACCEPT.text()};
}

// The Phrase is a temporary that is gone on return, so the view has to refer to the literals and
// not to storage inside the Phrase. The same holds for notice().
std::string_view cancelCaption()
{
    return Phrase{"Cancel", "Annuler", "Abbrechen", "Cancelar", "Cancelar"}.text();
}

std::string_view notice()
{
    return Phrase{"Local stand-in: no real money moves, nothing leaves this computer",
                  "Simulation locale : aucun argent réel, rien ne quitte cet ordinateur",
                  "Lokale Simulation: kein echtes Geld, nichts verlässt diesen Computer",
                  "Simulación local: no hay dinero real y nada sale de este equipo",
                  "Simulação local: não há dinheiro real e nada sai deste computador"}
        .text();
}

} // namespace glisk::pageDialogs
