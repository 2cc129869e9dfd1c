// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern window "Schnittmuster": settings of the full-size pattern on the left, the
// gore and the envelope to scale on the right, the German summary under them. Every change
// recomputes; a pattern of many pieces is built in the worker, with the figures grey until it
// comes. A field that cannot be used is marked and the preview keeps its last good state.
// Unlike the designed windows it is laid out with Qt layouts and resizable.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/design_state.h"
#include "core/envelope.h"
#include "core/locale.h"
#include "core/pattern/envelope_render.h"
#include "core/pattern/envelope_side_view.h"
#include "core/pattern/pattern.h"
#include "core/pattern/pattern_form.h"
#include "core/pattern/setting_table.h"
#include "core/pattern/shapes.h"
#include "job/pattern_outputs.h"
#include "ui/pattern/pattern_output.h"
#include "writers/pattern_page_painter.h"

class QLabel;
class QListWidget;
class QPrinter;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QUndoStack;

namespace ui {

class EnvelopeView;
class FabricList;
class LayoutRunner;
class PatternFormWidget;
class ProfileLoader;
class PlanPreview;
class PatternPreview;
class SideViewPreview;

class PatternWindow : public QDialog {
    Q_OBJECT

  public:
    // `state` holds a completed envelope calculation of the design whose input texts are
    // `design` (written in `locale`); `steps` is the gore window's step count, where known.
    PatternWindow(const core::OrvoPara& state, core::EnvelopeInputs design,
                  const core::Locale& locale, QWidget* owner, double steps = 20);
    ~PatternWindow() override;

    // The settings a design keeps: what the fields hold, but the values the window opened with
    // for every field it refuses, so that a refused value is never written back.
    const core::PatternFormValues& settings() const { return kept_; }
    // Fills the form from a design file and recomputes; these are the values kept for every
    // field the window refuses.
    void setSettings(const core::PatternFormValues& values);
    // The builder's own profile (mm, from the mouth upwards) for the shape "Eigenes Profil".
    // `source` names where the points came from in messages, "Entwurf „a.ballon“,
    // „shape.profile“"; empty for a design without a file.
    void setProfile(std::vector<core::pattern::MeridianPoint> points,
                    const QString& source = QString());
    const std::vector<core::pattern::MeridianPoint>& profile() const { return profile_; }
    // Reads a profile file as --profile reads it and takes its points; where it cannot be
    // read, the loader shows the reader's message and everything else stays as it was.
    void loadProfile(const QString& path);
    // The colour plan of a design: its fabrics (empty: the one fabric of the table's mass) and
    // the plan painted by hand (empty: the plan's pattern). Recomputes; the history of plan
    // changes starts anew.
    void setColourPlan(std::vector<core::pattern::Fabric> fabrics,
                       core::pattern::FabricGrid painted);
    const std::vector<core::pattern::Fabric>& fabrics() const { return fabrics_; }
    // The plan painted by hand, kept also while it does not fit the pattern shown.
    const core::pattern::FabricGrid& paintedPlan() const { return painted_; }
    // The plan in force for the pattern shown.
    const job::ColourOutputs& colours() const { return colours_; }
    // A painted plan that does not fit the pattern shown and is kept aside.
    bool paintedPlanAside() const;
    // Every change of the plan (painting, the fabrics), undone and redone with
    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z).
    QUndoStack* planHistory() const { return planHistory_; }

    // Whether every field reads and the pattern could be built from them; export and print
    // are refused otherwise.
    bool settingsUsable() const { return usable_; }
    const std::optional<core::pattern::Pattern>& pattern() const { return pattern_; }

    // The file dialog's part of "Exportieren…", replaceable in tests: the chosen path (empty
    // when cancelled); the format follows the extension.
    using SavePathLookup = std::function<QString(const QString& suggested)>;
    void setSavePathLookup(SavePathLookup lookup) { savePathLookup_ = std::move(lookup); }
    // Writes the current pattern as PDF (tiled on the window's paper), SVG or DXF, by the
    // path's extension. Empty on success, the German message otherwise. `progress` follows
    // the PDF's pages; a cancel leaves no file and the old one as it was. Where the layout
    // was cancelled or still runs, it is laid out first, in the worker.
    QString exportTo(const QString& path, const writers::PageProgress& progress = {});
    // Writes the cutting plan alone at 1:1, SVG or DXF by the path's extension, as
    // --plan does. Empty on success, the German message otherwise.
    QString exportPlanTo(const QString& path);
    // The tiled pages on a printer whose paper comes from the print dialog. Empty on success.
    QString printOn(QPrinter& printer, const writers::PageProgress& progress = {});
    // Pages a print on this printer would have; 0 until the layout stands.
    int pageCountOn(const QPrinter& printer) const;

    // The material layout runs off the window's thread, on one worker, and so does the
    // pattern where it has many pieces; a change while it runs stops it and starts the next.
    bool layoutRunning() const;
    int layoutStarts() const;
    // The outputs of the pattern shown, once its layout stands (at once without material).
    const std::optional<job::Outputs>& outputs() const { return outputs_; }

  signals:
    void settingsChanged();
    // The worker's job ended: its layout stands or failed, or its pattern was refused.
    void layoutFinished();

  protected:
    void done(int result) override;

  private slots:
    void recompute();
    void printClicked();
    void exportClicked();
    void planExportClicked();
    // A click on a panel of the 3D view: it, its ring (Shift) or its gore (Ctrl) gets the
    // fabric chosen in the list.
    void paint(int gore, std::size_t piece, Qt::KeyboardModifiers keys);

  private:
    QWidget* buildForm();
    // What the plan is made from besides the settings; one step of its history.
    struct PlanInputs {
        std::vector<core::pattern::Fabric> fabrics;
        core::pattern::FabricGrid painted;
        core::pattern::ColourPattern pattern = core::pattern::ColourPattern::Single;
        bool operator==(const PlanInputs&) const = default;
    };
    // Puts `next` into the history and in force.
    void changePlan(PlanInputs next);
    PlanInputs planInputs() const { return {fabrics_, painted_, planPattern_}; }
    void applyPlan(const PlanInputs& inputs);
    void fabricsEdited(const std::vector<core::pattern::Fabric>& fabrics, int removed);
    // Asks once whether to drop a painted plan kept aside (before a save, an export, a print
    // or painting again); "keep" is not asked again for that plan.
    void askAboutPaintedPlan();
    void showPaintedPlanNote();
    // The plan tab: with several fabrics the layout of the fabric chosen in the list.
    void showPlanPreview();
    // Sets the words of the language now; called on QEvent::LanguageChange.
    void retranslate();
    QLayout* buildPreview();
    QLayout* buildButtons();
    // Builds and shows the pattern of `values`, or hands it to the worker where it has many
    // pieces: empty then, else the German cause.
    QString showState(const core::PatternFormValues& values);
    // Hands the pattern of `values` and its layout to the worker.
    void startInWorker(const core::PatternFormValues& values);
    // A pattern the geometry refuses: its field is marked and keeps its opened value. The
    // German cause.
    QString refuse(const core::CalcError& error);
    // Shows the built pattern of `values`: previews, table and side view.
    void showPattern(const core::PatternFormValues& values, const job::PatternStage& stage);
    void patternBuilt(core::Result<job::PatternStage> stage);
    void markStale(const QString& reason);
    void showSummaryOf(const core::pattern::Pattern& pattern);
    // The shape line and the shape's sizes of the pattern shown, or that no profile is loaded.
    void showShapeLines();
    void showTable(bool design);
    job::PatternJob jobOf(const core::PatternFormValues& values) const;
    // The settings of the pattern shown, or of the one the worker builds for the fields.
    const core::PatternFormValues& wanted() const {
        return patternPending_ ? pendingValues_ : good_;
    }
    // Whether the pattern of `job` goes to the worker: where it has material and the pattern
    // shown has so many pieces that building the next takes longer than a frame.
    bool buildsInWorker(const job::PatternJob& job) const;
    void startLayout(const job::PatternJob& job, job::PatternStage stage);
    void layoutDone(core::Result<job::Outputs> outcome);
    void cancelLayout();
    // The outputs of the fields' pattern, built and laid out in the worker first where they
    // are missing; `progress` (busy, with "Abbrechen") shows while it waits. False where the
    // pattern or the layout failed or was cancelled; `problem` then says why.
    bool awaitOutputs(QProgressDialog* progress, QString& problem);
    // The same behind a busy dialog titled `title`; a failure is shown in a message box.
    bool awaitOutputsShown(const QString& title);

    const core::OrvoPara& state_;
    core::EnvelopeInputs design_;
    const core::Locale& locale_;
    core::PatternFormValues opened_;  // from the design; kept for refused fields
    core::PatternFormValues kept_;    // what the design keeps
    core::PatternFormValues good_;    // the settings of pattern_, for the files
    std::optional<core::pattern::Pattern> pattern_;
    std::vector<core::pattern::MeridianPoint> profile_;
    QString profileSource_;
    QString profileFileName_;        // of a loaded profile file, shown; empty for a design's points
    std::vector<int> profileLines_;  // a loaded file's line of each point; empty for a design's
    // "Eigenes Profil" is chosen and has no points: nothing to build.
    bool profileMissing_ = false;
    core::pattern::ShapePtr shape_;  // the shape of pattern_
    std::optional<core::EnvelopeSideView> designSideView_;
    bool sideViewOfDesign_ = true;
    bool usable_ = false;
    bool payloadNegative_ = false;
    QString staleReason_;  // why the fields have no pattern shown, empty where they have
    // The fields' pattern is being built in the worker; pattern_ is an older one until it
    // comes.
    bool patternPending_ = false;
    core::PatternFormValues pendingValues_;  // of the pattern in the worker
    SavePathLookup savePathLookup_;
    std::vector<core::pattern::Fabric> fabrics_;  // the job's; empty: the default fabric
    core::pattern::FabricGrid painted_;           // the job's; empty: the plan's pattern
    // The plan's pattern as the history last saw it in the form.
    core::pattern::ColourPattern planPattern_ = core::pattern::ColourPattern::Single;
    core::pattern::FabricGrid keptAside_;  // a painted plan the builder chose to keep aside
    job::ColourOutputs colours_;           // of the pattern shown
    QUndoStack* planHistory_ = nullptr;
    ui::FabricList* fabricList_ = nullptr;
    QLabel* LBL_FarbplanBeiseite = nullptr;

    ui::PatternFormWidget* form_ = nullptr;
    QWidget* formScroll_ = nullptr;
    ui::ProfileLoader* profileLoader_ = nullptr;
    ui::PlanPreview* PIC_Zuschnitt = nullptr;
    ui::EnvelopeView* PIC_3D = nullptr;
    // The 3D tab gets the pattern shown when it is shown: it copies the pattern and builds
    // its meshes, which a keystroke should not pay for while the tab is hidden.
    bool envelopeStale_ = true;
    core::pattern::PanelColour envelopeColours_;  // by the plan of the pattern shown
    void showEnvelope();
    QListWidget* LST_Tabelle = nullptr;
    QWidget* BOX_ZuschnittLaeuft = nullptr;
    QLabel* LBL_ZuschnittLaeuft = nullptr;
    QProgressBar* BAR_Zuschnitt = nullptr;
    QPushButton* CMD_ZuschnittAbbrechen = nullptr;
    ui::LayoutRunner* runner_ = nullptr;
    std::optional<job::Outputs> outputs_;  // of pattern_ and good_, once laid out
    QString layoutProblem_;                // why the last layout failed
    enum class LayoutEnd { Pending, Failed, Cancelled };
    LayoutEnd layoutEnd_ = LayoutEnd::Pending;  // why there is no current layout
    QLabel* LBL_Auftrieb = nullptr;             // lift by the standard atmosphere
    QTabWidget* TAB_Vorschau = nullptr;
    ui::PatternPreview* PIC_Muster = nullptr;
    ui::SideViewPreview* PIC_Ballon = nullptr;
    QLabel* LBL_Entwurf = nullptr;
    QLabel* LBL_Zeiger = nullptr;
    QLabel* LBL_Fehler = nullptr;
    QLabel* LBL_Zusammenfassung = nullptr;
    QLabel* LBL_Nutzlast = nullptr;
    QLabel* LBL_Veraltet = nullptr;
    QPushButton* CMD_Einpassen = nullptr;
    QPushButton* CMD_Drucken = nullptr;
    QPushButton* CMD_Exportieren = nullptr;
    QPushButton* CMD_Zuschnittplan = nullptr;
    QPushButton* CMD_Schliessen = nullptr;
};

}  // namespace ui
