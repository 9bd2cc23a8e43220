#pragma once

#include "framework/gui/UIContener.hpp"
#include "game/lvld/Landing.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

class Figures;
class HelmetMode;
class Perso;
class Rampe;
class RunHud;
class RunMusic;
class RunStreaks;
class Scroll;
class UIButton;
class VeskaLoaderEvent;

/// The run screen, and the referee of one run: it starts when it enters the stage, moves everything once a
/// frame, scores tricks and landings, and hands the final score to the score proxy.
class Gmgr : public UIContener
{
public:
    /// Of the dots over a jump.
    static constexpr double OVERLAY_SCALE = 0.93;

    Gmgr();
    ~Gmgr() override;

    /// The run screen that is on the stage, or null.
    static Ref<Gmgr> getInstance();

    void destroy(const Event* event = nullptr) override;

    int score() const { return m_score.get(); }
    /// From 0.
    int level() const { return m_level.get(); }
    /// The points of this jump's tricks, which the landing multiplies.
    int comboScore() const { return m_comboScore.get(); }
    /// The ramp within the level, from 0.
    int rampID() const { return m_rampID; }
    /// Whether it has been won or lost, and the rider has come to rest.
    bool isOver() const { return m_over; }

    // For the rider.

    /// Removes the start decorations once they have played.
    void doActionDecor();
    /// Moves on to the next ramp, or the next level's first, and returns its type.
    int newRamp();
    /// Null before the first.
    const Ref<Rampe>& getRamp() const { return m_currRamp; }
    /// Shows the trick overlay.
    void newFigures();
    /// Scores the landing.
    Landing onHitFloor();
    /// Counts the jump toward the quota, and tells the rider to ride on or to stop.
    void onExtPlay(Landing code);
    void onLooseEnd();
    void removeBtnListeners();
    /// Freezes the run and hands its score over.
    void affVeskaWin();
    void setLockBonusHelmet(bool lock);

    // For the trick overlay.

    /// Null unless the rider is in the air.
    const Ref<Figures>& getFigures() const { return m_currFig; }
    /// The id of the trick to trace.
    int getFigureInd() const;
    /// The next dot to pass.
    int getCurIndex() const { return m_curIndex; }
    void nextCurIndex() { ++m_curIndex; }
    void resetCurIndex() { m_curIndex = 0; }
    /// `time` is the trace time, in units of 5 ms.
    void onFigureComplete(int time);
    /// A per-frame listener for any clip: removes the clip when it shows its last frame.
    void removeMCAtEnd(const Event& event);

    Child<DisplayObject> mcSoleil{this, "mcSoleil"};
    Child<Scroll> mcArriere;
    Child<Scroll> mcPlan1;
    Child<Perso> mcPerso;
    Child<UIButton> btnBack;

protected:
    void added(const Event* event = nullptr) override;

private:
    /// A number held only in the score proxy's encoding, so that a memory editor cannot search for it.
    class Encoded
    {
    public:
        int get() const;
        void set(int value);

    private:
        std::string m_text = "0";
    };

    using Step = void (Gmgr::*)();

    void launch();
    void doAction() { (this->*m_step)(); }
    void doActionGame();
    void doActionEnd() {}

    void passLevel(Landing code);
    void endRun(bool won);
    void handOverScore();
    Ref<MovieClip> showClip(std::string_view className, Point position);
    Ref<MovieClip> showClipOnce(std::string_view className, Point position);
    void refreshHud();

    void onBack();
    void onPause();
    void onContinue(const VeskaLoaderEvent& event);
    /// What a pause freezes.
    std::vector<Sprite*> movers() const;
    void stopListeningToPauses();

    OptionalChild<MovieClip> decor1{this, "decor1"};
    OptionalChild<MovieClip> decor2{this, "decor2"};

    std::unique_ptr<RunHud> m_hud;
    std::unique_ptr<RunStreaks> m_streaks;
    Ref<RunMusic> m_music;
    /// Null outside helmet mode.
    Ref<HelmetMode> m_helmet;
    Ref<Rampe> m_currRamp;
    Ref<Figures> m_currFig;
    Ref<MovieClip> m_wonClip;

    Encoded m_score;
    Encoded m_level;
    Encoded m_comboScore;
    int m_rampID = 0;
    int m_trickIndex = 0;
    int m_curIndex = 0;
    int m_levelFig = 0;
    int m_remTricks = 0;

    Step m_step = &Gmgr::doActionEnd;
    Step m_stepBeforePause = &Gmgr::doActionEnd;
    bool m_paused = false;
    bool m_over = false;
};

} // namespace glisk
