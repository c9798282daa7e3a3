<?php
/*
 * Tarvolen - the titles of the last days.
 *
 * Tarvolen posts its play history here at regular intervals. The script keeps it beside itself as playlist.xml, so its
 * folder must be writable, and shows it as a page to whoever calls it. It needs PHP's zip and SimpleXML extensions.
 */

$tvl_cle_hash = '@@CLE@@';
// The time zone of the times shown: the station's, written in by Tarvolen.
date_default_timezone_set('@@FUSEAU@@');
$tvl_fichier = __DIR__ . '/playlist.xml';

const TVL_JOURS = ['dimanche', 'lundi', 'mardi', 'mercredi', 'jeudi', 'vendredi', 'samedi'];
const TVL_TAILLE_MAX = 64 * 1024 * 1024;

function tvl_acces_autorise(string $hash): bool
{
    $cle = $_POST['key'] ?? '';
    return strlen($hash) === 64 && is_string($cle) && $cle !== '' && hash_equals($hash, hash('sha256', $cle));
}

// Entities are declared in a document type, and a history has none. Without its null bytes, no other encoding hides one.
function tvl_analyser(string $texte): ?SimpleXMLElement
{
    if (strpos($texte, "\0") !== false || strpos($texte, '<!DOCTYPE') !== false) {
        return null;
    }
    libxml_use_internal_errors(true);
    libxml_set_external_entity_loader(function () {
        return null;
    });
    $document = simplexml_load_string($texte, SimpleXMLElement::class, LIBXML_NONET);
    return $document !== false && isset($document->playlist) ? $document : null;
}

// Only the content of the last entry is used, never its name.
function tvl_extraire(array $envoi): ?string
{
    $zip = new ZipArchive();
    if (($envoi['error'] ?? null) !== UPLOAD_ERR_OK || $envoi['size'] === 0 || $zip->open($envoi['tmp_name']) !== true) {
        return null;
    }
    $entree = $zip->statIndex($zip->numFiles - 1);
    $contenu = $entree && $entree['size'] <= TVL_TAILLE_MAX ? $zip->getFromIndex($entree['index']) : false;
    return $contenu === false ? null : $contenu;
}

// Answers the HTTP status. The file is replaced whole, so that a visitor never gets half of it.
function tvl_recevoir(array $envoi, string $fichier): int
{
    $contenu = tvl_extraire($envoi);
    if ($contenu === null || tvl_analyser($contenu) === null) {
        return 400;
    }
    $brouillon = $fichier . '.' . bin2hex(random_bytes(8));
    if (@file_put_contents($brouillon, $contenu) === strlen($contenu) && @rename($brouillon, $fichier)) {
        return 200;
    }
    @unlink($brouillon);
    return 500;
}

function tvl_texte(string $texte): string
{
    // A "<" that opens no tag belongs to the title, as in "I <3 you".
    $sansBalises = preg_replace('~</?[a-z!][^<>]*>~i', '', $texte);
    return htmlspecialchars(trim($sansBalises), ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

function tvl_horaire(int $date): string
{
    return TVL_JOURS[(int) date('w', $date)] . ' ' . date('d/m - H:i', $date);
}

if (isset($_FILES['historique']) && tvl_acces_autorise($tvl_cle_hash)) {
    http_response_code(tvl_recevoir($_FILES['historique'], $tvl_fichier));
    return;
}

$tvl_document = is_readable($tvl_fichier) ? tvl_analyser((string) file_get_contents($tvl_fichier)) : null;
if ($tvl_document === null) {
    return;
}
$tvl_date = (int) $tvl_document->timestamp;
header('Content-Type: text/html; charset=UTF-8');
?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="fr" lang="fr">
  <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />
    <meta http-equiv="refresh" content="90" />
    <title>Playlist <?= date('d/m - H:i', $tvl_date) ?></title>
    <style type="text/css">
      body { background: black; color: white; font-family: sans-serif; text-align: center; }
      h1, th { color: yellow; }
      table { margin: auto; border-collapse: collapse; }
      th, td { width: 250px; padding: 4px 8px; border: 1px solid gray; }
    </style>
  </head>
  <body>
    <h1>Playlist <?= tvl_horaire($tvl_date) ?></h1>
    <table>
      <tr><th>Artiste</th><th>Titre</th><th>Horaire de diffusion</th></tr>
<?php foreach ($tvl_document->playlist->entry as $tvl_entree): ?>
      <tr>
        <td><?= tvl_texte((string) ($tvl_entree->song->artist->alias ?? '')) ?></td>
        <td><?= tvl_texte((string) ($tvl_entree->song->title ?? '')) ?></td>
        <td><?= ucfirst(tvl_horaire((int) $tvl_entree['start'])) ?></td>
      </tr>
<?php endforeach; ?>
    </table>
  </body>
</html>
