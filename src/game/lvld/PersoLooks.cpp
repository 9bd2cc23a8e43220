// The rider's looks and his helmet.

#include "game/lvld/Perso.hpp"
#include "game/lvld/PersoHelmet.hpp"

namespace glisk {
namespace {

bool isHelmetComingOff()
{
    const auto helmet = PersoHelmet::getInstance();
    return helmet && helmet->getStateName() == PersoHelmet::CLOSE;
}

} // namespace

Ref<MovieClip> Perso::animation() const
{
    return view()->get<MovieClip>("none");
}

Ref<MovieClip> Perso::helmetAnimation() const
{
    return view()->get<MovieClip>("helmet");
}

bool Perso::setState(std::string_view state)
{
    const bool changed = UIStateContener::setState(state);
    if (!isHelmetComingOff())
        showVariant();
    return changed;
}

void Perso::showVariant()
{
    animation()->setVisible(!m_addHelmetActive);
    helmetAnimation()->setVisible(m_addHelmetActive);
}

void Perso::goToNextFrame()
{
    animation()->nextFrame();
    helmetAnimation()->nextFrame();
    checkHelmet();
}

void Perso::addhelmet(bool add)
{
    m_addHelmetActive = add;
    const int frame = animation()->currentFrame();
    animation()->setVisible(!add);
    // It stays in view while the helmet comes off, until checkHelmet() hides it.
    helmetAnimation()->setVisible(true);
    if (const auto helmet = PersoHelmet::getInstance())
        helmet->setState(add ? PersoHelmet::OPEN : PersoHelmet::CLOSE);

    // The dots advance a trick; the other looks play by themselves.
    const bool plays = lookName().starts_with("mc");
    for (const auto& variant : {animation(), helmetAnimation()})
        plays ? variant->gotoAndPlay(frame) : variant->gotoAndStop(frame);
}

void Perso::checkHelmet()
{
    const bool comingOff = isHelmetComingOff();
    const auto helmet = PersoHelmet::getInstance();
    if (helmet && helmet->checkNextFrame() == 0 && comingOff)
        helmetAnimation()->setVisible(false);
}

} // namespace glisk
