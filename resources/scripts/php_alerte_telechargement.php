<?php
// Tarvolen: mails the scheduled download that has failed.

// The sender of the mails, and their recipients separated by ";".
const EXPEDITEUR = 'tarvolen@example.org';
const DESTINATAIRES = 'antenne@example.org';
// The digest of the scripts' key, written in by the program.
const CLE = '@@CLE@@';
// The time zone of the times in the mails: the station's, written in by the program.
date_default_timezone_set('@@FUSEAU@@');

// Nothing to change below this line.

/** A posted text, made safe for the mail; empty when it is missing. */
function champ(string $nom): string
{
    return is_string($_POST[$nom] ?? null) ? htmlspecialchars(trim(strip_tags($_POST[$nom]))) : '';
}

function envoyer(string $sujet, string $html): void
{
    $frontiere = bin2hex(random_bytes(16));
    $envoye = @mail(
        strtr(DESTINATAIRES, ";\r\n", ',  '),
        '=?UTF-8?B?' . base64_encode($sujet) . '?=',
        "--$frontiere\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
            . chunk_split(base64_encode("<html><body>$html</body></html>")) . "--$frontiere--\r\n",
        [
            'From' => '"Tarvolen Bot" <' . str_replace(["\r", "\n"], '', EXPEDITEUR) . '>',
            'MIME-Version' => '1.0',
            'Content-Type' => "multipart/alternative; boundary=\"$frontiere\"",
        ]
    );
    echo $envoye ? 'Mail envoyé !' : "Erreur lors de l'envoi du mail !";
}

$cle = $_POST['key'] ?? '';
if (strlen(CLE) !== 64 || !is_string($cle) || $cle === '' || !hash_equals(CLE, hash('sha256', $cle))) {
    exit;
}

$fichier = champ('fichier');
if (champ('date') !== '' && $fichier !== '') {
    $moment = date('d/m/Y à H:i', (int) champ('date'));
    $lien = preg_match('#^(https?|s?ftps?)://#i', $fichier) ? "<a href=\"$fichier\">$fichier</a>" : $fichier;
    envoyer('Tarvolen - Erreur de téléchargement', <<<HTML
        <p>Le téléchargement lancé le $moment a échoué :</p>
        <p>$lien</p>
        HTML);
}
