// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

#include "exercise/ExerciseWindow.h"

#include "controls/CommandButton.h"
#include "controls/Frame.h"
#include "controls/MessageBox.h"
#include "exercise/CountDescriptions.h"
#include "exercise/NomiPosto.h"
#include "exercise/OrdineColonne.h"
#include "exercise/Sorteggio.h"
#include "exercise/Tempi.h"
#include "exercise/Verdetto.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sound.h"

#include <QPointer>
#include <algorithm>

namespace bexalo {

namespace {

// Top of the columns in twips at the design height; mescolaColonne scales it to the current
// height.
constexpr float kTopColonne = 960.0f;

} // namespace

// Every control is looked up by name once, here. The per-place arrays are indexed by indicePosto,
// each bead array by the element number 1 to 10, and each box array by 0 to 8.
ExerciseWindow::ExerciseWindow(const FormDesign &design, Modulo1 &modulo, int cap, const char *helpFrame)
    : Form(design), m_modulo(modulo), m_cap(cap), m_cmdVerifica(get<CommandButton>("CmdVerifica")),
      m_cmdOperazione(get<CommandButton>("CmdOperazione")), m_cmdSi(get<CommandButton>("Cmdsi")),
      m_cmdNo(get<CommandButton>("Cmdno")), m_aiuto(get<Frame>(helpFrame))
{
    for (Posto posto : kPosti) {
        const NomiPosto &nomi = kNomiPosto[indicePosto(posto)];
        m_piu[indicePosto(posto)] = get<CommandButton>(nomi.piu);
        m_meno[indicePosto(posto)] = get<CommandButton>(nomi.meno);
        m_colonne[indicePosto(posto)] = get<Control>(nomi.colonna);
        for (int i = 1; i <= 10; ++i) {
            // Index i is the element number itself, so slot 0 of each bead array is not filled by
            // this loop.
            m_perline[indicePosto(posto)][static_cast<size_t>(i)] = get<Control>(nomi.perline, i);
        }
        for (int i = 0; i <= 8; ++i) {
            m_caselle[indicePosto(posto)][static_cast<size_t>(i)] = get<Control>(nomi.caselle, i);
        }
    }
    // The seven lblH markers give the horizontal positions that mescolaColonne moves the columns
    // to.
    for (int i = 0; i < 7; ++i) {
        m_marker[static_cast<size_t>(i)] = get<Control>("lblH", i);
    }

    connect(m_piu[indicePosto(Posto::Unita)], &CommandButton::Click, this, &ExerciseWindow::CmdContaUp_Click);
    connect(m_meno[indicePosto(Posto::Unita)], &CommandButton::Click, this, &ExerciseWindow::CmdContaUm_Click);
    connect(m_piu[indicePosto(Posto::Decine)], &CommandButton::Click, this, &ExerciseWindow::CmdContaDap_Click);
    connect(m_meno[indicePosto(Posto::Decine)], &CommandButton::Click, this, &ExerciseWindow::CmdContaDam_Click);
    connect(m_piu[indicePosto(Posto::Centinaia)], &CommandButton::Click, this, &ExerciseWindow::CmdContaHp_Click);
    connect(m_meno[indicePosto(Posto::Centinaia)], &CommandButton::Click, this, &ExerciseWindow::CmdContaHm_Click);
    connect(m_cmdVerifica, &CommandButton::Click, this, &ExerciseWindow::CmdVerifica_Click);
    connect(m_cmdSi, &CommandButton::Click, this, &ExerciseWindow::Cmdsi_Click);
    connect(m_cmdNo, &CommandButton::Click, this, &ExerciseWindow::Cmdno_Click);
    connect(m_cmdOperazione, &CommandButton::Click, this, &ExerciseWindow::CmdOperazione_Click);
    // Esc answers "No" while the help offer is up (the form ignores it while Cmdno is hidden).
    setCancelButton(m_cmdNo);
    // Owned by the window through its QObject parent, so no pointer to it is kept.
    new CountDescriptions(*this);
}

// Any level other than 2 is treated as level 1.
int ExerciseWindow::livelloEsercizio() const { return m_modulo.livello == 2 ? 2 : 1; }

void ExerciseWindow::Form_Load()
{
    // The geometries are captured before the load changes anything, and Form_Resize scales from
    // this snapshot.
    m_geometrie = Resize::capture(*this);

    // The exercise belongs to this window and starts afresh with it: counts, digits,
    // attempts and statistics at 0. The total time is the run's and goes on.
    m_esercizio = Esercizio{};
    // Operations are numbered from 1, and avanzaNumero counts on from here.
    m_esercizio.numOperazione = 1;
    caption("LblOperazione", QString::number(m_esercizio.numOperazione));
    m_cmdVerifica->setShown(false);
    for (Posto posto : kPosti) {
        m_piu[indicePosto(posto)]->setShown(true);
    }
    m_cmdOperazione->setShown(false);
    caption("Label9", livelloEsercizio() == 1 ? QStringLiteral("   decine unità: da  u")
                                              : QStringLiteral("   centinaia decine unità: h da  u"));
    genera();
}

void ExerciseWindow::Form_Resize() { Resize::apply(*this, m_geometrie); }

// The count stops at m_cap: with a cap of 9 and a count of 9, a further press keeps 9 and shows
// the same element again. Any change to the answer offers Verifica and withdraws the
// next-operation button.
void ExerciseWindow::piu(Posto posto)
{
    m_cmdVerifica->setShown(true);
    m_cmdOperazione->setShown(false);
    int &c = m_esercizio.conta(posto);
    c = std::min(c + 1, m_cap);
    if (Control *e = elementoRisposta(posto, c)) {
        e->setShown(true);
    }
}

// The element for the current count is hidden before the count drops, so element c always matches
// count c. At 0 nothing changes, and Verifica is withdrawn once all three counts are 0.
void ExerciseWindow::meno(Posto posto)
{
    m_cmdVerifica->setShown(true);
    m_cmdOperazione->setShown(false);
    int &c = m_esercizio.conta(posto);
    if (c > 0) {
        if (Control *e = elementoRisposta(posto, c)) {
            e->setShown(false);
        }
        c = c - 1;
    }
    if (m_esercizio.tutteLeConteAZero()) {
        m_cmdVerifica->setShown(false);
    }
}

// The plus and minus buttons stay disabled while the verdict stands. On a wrong answer, only the
// places judged wrong turn both their buttons red and the help offer appears. The time is measured
// either way.
void ExerciseWindow::CmdVerifica_Click()
{
    abilitaPulsanti(false);
    m_cmdVerifica->setShown(false);
    m_cmdOperazione->setShown(true);
    m_cmdOperazione->setFocus();
    const Verdetto esito = verdetto(m_esercizio);
    if (!esito.esatto()) {
        caption("LblEsito", QStringLiteral("Errato"));
        m_esercizio.risErrate = piuUnoFinoAlMassimo(m_esercizio.risErrate);
        caption("lblRisErrate", QString::number(m_esercizio.risErrate));
        for (Posto posto : kPosti) {
            if (esito.errato(posto)) {
                m_piu[indicePosto(posto)]->setBackColor(kRosso);
                m_meno[indicePosto(posto)]->setBackColor(kRosso);
            }
        }
        mostraAiuto();
    } else {
        rispostaEsatta();
    }
    misuraTempo();
}

// The partial time runs from tempoInizio, set by avviaCronometro, to this answer. The total lives
// in the module, starts from 0 the first time through value_or, and grows across exercise windows.
void ExerciseWindow::misuraTempo()
{
    Esercizio &e = m_esercizio;
    e.tempoRisposta = m_modulo.clock->secondsSinceMidnight();
    e.tempoParziale = secondiTrascorsi(e.tempoInizio, e.tempoRisposta);
    e.testoParziale = testoTempo(e.tempoParziale);
    m_modulo.tempoTotale = m_modulo.tempoTotale.value_or(0.0f) + e.tempoParziale;
    e.testoTotale = testoTempo(*m_modulo.tempoTotale);
    caption("LblTempoParziale", testoEtichetta(e.tempoParziale, e.testoParziale, kMassimoParziale));
    caption("LblTempoTotale", testoEtichetta(*m_modulo.tempoTotale, e.testoTotale, kMassimoTotale));
}

// Raised so that the help frame lies over the columns and beads drawn in the same area.
void ExerciseWindow::mostraAiuto()
{
    m_aiuto->setShown(true);
    m_aiuto->bringToFront();
}

// Yes to help: the answer is cleared, the buttons return to yellow and the right answer is shown,
// with the next operation offered.
void ExerciseWindow::Cmdsi_Click()
{
    svuotaRisposta();
    coloraPulsanti(kGiallo);
    mostraRispostaGiusta();
    m_cmdOperazione->setShown(true);
    caption("LblEsito", QString());
    m_aiuto->setShown(false);
}

// No to help: everything resets for a new attempt. Each third refusal sets the attempts back to 0,
// shows a notice, and the rest waits for the notice to close.
void ExerciseWindow::Cmdno_Click()
{
    m_aiuto->setShown(false);
    m_cmdOperazione->setShown(false);
    svuotaRisposta();
    azzeraConte();
    coloraPulsanti(kGiallo);
    abilitaPulsanti(true);
    m_esercizio.tentativi += 1;
    if (m_esercizio.tentativi == 3) {
        m_esercizio.tentativi = 0;
        const QString testoAvviso =
            QStringLiteral("Hai già fatto 3 tentativi. ") + QLatin1Char('\r') + QStringLiteral("Ora intervengo io. ");
        const QString titoloAvviso = QStringLiteral("Attenzione");
        // The rest follows the box's closing; the window may have been closed meanwhile.
        const QPointer<ExerciseWindow> self(this);
        showInformation(this, testoAvviso, titoloAvviso, [self] {
            // Besides deletion, the window may still exist yet be unloaded, and then the answer
            // must not be shown.
            if (!self || !self->isLoaded()) {
                return;
            }
            self->m_cmdOperazione->setShown(true);
            self->mostraRispostaGiusta();
            self->caption("LblEsito", QString());
        });
        return;
    }
    caption("LblEsito", QString());
}

// For example, with a scale height of 2000 at a design height of 1000 the top becomes 1920. The
// first loop moves every column to that top; the second moves each column across to its drawn
// marker's left and keeps that top.
void ExerciseWindow::mescolaColonne()
{
    // Scaled like everything else, so that a larger window does not pull the columns up over
    // the level line; exactly 960 at the design size.
    const float top = scaleHeight() > 0 && designHeight() > 0
                          ? kTopColonne * float(scaleHeight()) / float(designHeight())
                          : kTopColonne;
    for (Posto posto : kPosti) {
        Control *c = m_colonne[indicePosto(posto)];
        c->move(float(c->left()), top, float(c->width()), float(c->height()));
    }
    for (const PostoColonna &p : ordineColonne(drawColumnOrder(*m_modulo.random))) {
        Control *c = m_colonne[indicePosto(p.colonna)];
        c->move(float(m_marker[static_cast<size_t>(p.marker)]->left()), float(c->top()), float(c->width()),
                float(c->height()));
    }
}

void ExerciseWindow::svuotaAbaco()
{
    // Only beads 1 to m_cap are hidden, and perlina yields nullptr outside 1 to 10.
    for (int i = 1; i <= m_cap; ++i) {
        for (Posto posto : {Posto::Unita, Posto::Decine, Posto::Centinaia}) {
            perlina(posto, i)->setShown(false);
        }
    }
}

// Outside 1 to 10 the result is nullptr rather than an array read.
Control *ExerciseWindow::perlina(Posto posto, int indice) const
{
    return indice >= 1 && indice <= 10 ? m_perline[indicePosto(posto)][static_cast<size_t>(indice)] : nullptr;
}

Control *ExerciseWindow::casella(Posto posto, int indice) const
{
    // Outside 0 to 8 the result is nullptr.
    return indice >= 0 && indice <= 8 ? m_caselle[indicePosto(posto)][static_cast<size_t>(indice)] : nullptr;
}

void ExerciseWindow::nascondiCaselle()
{
    for (int i = 0; i <= 8; ++i) {
        for (Posto posto : kPosti) {
            casella(posto, i)->setShown(false);
        }
    }
}

void ExerciseWindow::scopriCaselle(Posto posto, int quante)
{
    // drawSlots chooses which box elements to reveal for this place, quante of them, using the
    // module's random source.
    for (int slot : drawSlots(*m_modulo.random, quante)) {
        casella(posto, slot)->setShown(true);
    }
}

void ExerciseWindow::mostraPerlineDelleCifre()
{
    for (Posto posto : {Posto::Unita, Posto::Decine, Posto::Centinaia}) {
        // Beads 1 up to the digit of each place are shown, so a digit of 0 shows none.
        for (int i = 1; i <= m_esercizio.cifra(posto); ++i) {
            perlina(posto, i)->setShown(true);
        }
    }
}

void ExerciseWindow::mostraPulsantiCentinaia(bool shown)
{
    m_piu[indicePosto(Posto::Centinaia)]->setShown(shown);
    m_meno[indicePosto(Posto::Centinaia)]->setShown(shown);
}

void ExerciseWindow::coloraPulsanti(Colour colour)
{
    for (Posto posto : kPosti) {
        m_piu[indicePosto(posto)]->setBackColor(colour);
        m_meno[indicePosto(posto)]->setBackColor(colour);
    }
}

void ExerciseWindow::abilitaPulsanti(bool enabled)
{
    for (Posto posto : kPosti) {
        m_piu[indicePosto(posto)]->setEnabled(enabled);
        m_meno[indicePosto(posto)]->setEnabled(enabled);
    }
}

void ExerciseWindow::azzeraConte()
{
    m_esercizio.contaH = 0;
    m_esercizio.contaDa = 0;
    m_esercizio.contaU = 0;
}

void ExerciseWindow::avanzaNumero()
{
    m_esercizio.numOperazione = piuUnoFinoAlMassimo(m_esercizio.numOperazione);
    caption("LblOperazione", QString::number(m_esercizio.numOperazione));
}

void ExerciseWindow::contaRispostaEsatta() { m_esercizio.risEsatte = piuUnoFinoAlMassimo(m_esercizio.risEsatte); }

// The sound is optional in the module; the file is looked up in the program folder.
void ExerciseWindow::suonaSuccesso()
{
    if (m_modulo.sound) {
        m_modulo.sound->play(m_modulo.programFolder + QStringLiteral("/positivo.wav"));
    }
}

void ExerciseWindow::caption(const char *label, const QString &text) { get<Control>(label)->setCaption(text); }

// The start time that misuraTempo measures the answer's time from.
void ExerciseWindow::avviaCronometro() { m_esercizio.tempoInizio = m_modulo.clock->secondsSinceMidnight(); }

} // namespace bexalo
