#pragma once

#include <QString>

#include <optional>

enum class TGenreDialogue { Avertissement, Erreur, Information, Confirmation };
enum class TBoutonsDialogue { OK, OKAnnuler, OuiNon, OuiNonAnnuler };
enum class TReponseDialogue { OK, Annuler, Oui, Non };

/// Shows a plain text in a modal box over the active window; timers keep running meanwhile.
/// Closing the box answers Annuler when that is offered, else Non, else OK. The first button is the default, unless
/// `parDefaut` names another, as a question whose first answer cannot be taken back does.
TReponseDialogue AfficherDialogue(const QString& texte, TGenreDialogue genre,
                                  TBoutonsDialogue boutons = TBoutonsDialogue::OK,
                                  std::optional<TReponseDialogue> parDefaut = std::nullopt);

/// A Yes or No question; true for Yes.
bool Confirmer(const QString& question);

/// Tells the user that something could not be saved, and why.
void SignalerEchecEnregistrement(const std::exception& erreur);
