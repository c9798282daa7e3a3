<?php
// Tarvolen: mails the list of the streaming servers that keep failing.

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

$serveurs = [];
for ($n = 1; isset($_POST["pseudo$n"], $_POST["adresse$n"]); $n++) {
    $adresse = champ("adresse$n");
    $lien = 'http://' . preg_replace('#^http://#i', '', $adresse);
    $serveurs[] = '<b>' . champ("pseudo$n") . "</b> (<a href=\"$lien\">$adresse</a>)";
}
if ($serveurs) {
    $moment = date('d/m/Y à H:i');
    $liste = implode(' - ', $serveurs);
    envoyer('Tarvolen - Serveurs défectueux', <<<HTML
        <p>Le $moment, ces serveurs ne diffusaient plus :</p>
        <p>$liste</p>
        <p>Pensez à réarmer le système d'alerte depuis le logiciel (case à cocher).</p>
        <p><i>Ce message est automatique : merci de ne pas y répondre.</i></p>
        HTML);
}
