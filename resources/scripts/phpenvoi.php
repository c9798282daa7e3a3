<?php
/*
 * Tarvolen - the title on air and the next show.
 *
 * Tarvolen posts here at each change of title.
 * The script keeps three files beside itself, which must be writable:
 *
 *   title.txt      the title on air
 *   emission.txt   the next show: start (Unix time, -1 for none), length in minutes, name
 *   onair.xml      all that is known of the title and the shows (needs PHP's zip extension)
 *
 * To display them on your site, call or include this script:
 *
 *   ?mode=titre      the title
 *   ?mode=emission   the next show
 *   no mode          both
 */

$tvl_cle_hash = '@@CLE@@';
// The time zone of the times shown: the station's, written in by Tarvolen.
date_default_timezone_set('@@FUSEAU@@');
$tvl_jours = ['Dimanche', 'Lundi', 'Mardi', 'Mercredi', 'Jeudi', 'Vendredi', 'Samedi'];

function tvl_champ(string $nom): ?string
{
    return is_string($_POST[$nom] ?? null) ? $_POST[$nom] : null;
}

function tvl_acces_autorise(string $hash): bool
{
    $cle = tvl_champ('key') ?? '';
    return strlen($hash) === 64 && $cle !== '' && hash_equals($hash, hash('sha256', $cle));
}

// Written in place, under a lock: the folder itself need not be writable.
function tvl_ecrire(string $nom, string $contenu): bool
{
    $fichier = __DIR__ . '/' . $nom;
    return is_writable(file_exists($fichier) ? $fichier : __DIR__)
        && file_put_contents($fichier, $contenu, LOCK_EX) === strlen($contenu);
}

function tvl_lire(string $nom): string
{
    $fichier = __DIR__ . '/' . $nom;
    return is_readable($fichier) ? (string) file_get_contents($fichier) : '';
}

// Only the content of the entry is used, never its name.
function tvl_document(array $envoi): ?string
{
    if (($envoi['error'] ?? null) !== UPLOAD_ERR_OK || $envoi['size'] === 0 || !class_exists('ZipArchive')) {
        return null;
    }
    $zip = new ZipArchive();
    $contenu = $zip->open($envoi['tmp_name']) === true ? $zip->getFromIndex(0) : false;
    return $contenu === false ? null : $contenu;
}

// Answers the HTTP status.
function tvl_recevoir(): int
{
    $titre = tvl_champ('titre');
    $emission = [tvl_champ('emission_debut'), tvl_champ('emission_duree'), tvl_champ('emission_titre')];
    $avecEmission = !in_array(null, $emission, true);
    if ($titre === null && !$avecEmission) {
        return 400;
    }

    $reussi = true;
    $titre = trim($titre ?? '');
    if (isset($_FILES['data'])) {
        $document = tvl_document($_FILES['data']);
        $reussi = tvl_ecrire('onair.xml', $document ?? '') && $document !== null;
    }
    if ($titre !== '' || isset($_FILES['data'])) {
        $reussi = tvl_ecrire('title.txt', $titre) && $reussi;
    }
    if ($avecEmission) {
        $reussi = tvl_ecrire('emission.txt', implode("\n", array_map('trim', $emission))) && $reussi;
    }
    return $reussi ? 200 : 500;
}

function tvl_html(string $texte): string
{
    return htmlspecialchars($texte, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function tvl_prochaine_emission(array $jours): string
{
    $lignes = explode("\n", tvl_lire('emission.txt'), 3);
    if (count($lignes) < 3 || (int) $lignes[0] < 0) {
        return '';
    }
    $debut = (int) $lignes[0];
    return tvl_html($jours[(int) date('w', $debut)]) . date(' d/m H:i', $debut) . ' - ' . (int) $lignes[1] . ' mn<br/>'
        . tvl_html($lignes[2]);
}

// A page that includes this script may receive forms of its own: only these fields make a posting.
if (isset($_POST['key']) || isset($_POST['titre']) || isset($_POST['emission_titre'])) {
    http_response_code(tvl_acces_autorise($tvl_cle_hash) ? tvl_recevoir() : 403);
} else {
    $tvl_titre = tvl_html(tvl_lire('title.txt'));
    $tvl_emission = tvl_prochaine_emission($tvl_jours);
    echo match ($_GET['mode'] ?? null) {
        'titre' => $tvl_titre,
        'emission' => $tvl_emission,
        null => $tvl_titre . '<br/><br/>' . $tvl_emission,
        default => '',
    };
}
